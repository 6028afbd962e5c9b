/*
 * Keeps entries in the platform keychain under one service id, either as raw text or as scrambled
 * JSON records. A record is dumped to text, scrambled, turned into a number list and passed to
 * write(); loading runs the same steps backwards from read(). Reads, writes and removals are each
 * skipped when OS_UTILITIES_PLUGIN_ENABLED is off, so callers then see an empty store and no
 * error.
 */
#include "services/player/keychain_service.hpp"

#include <fmt/format.h>

#include "content/build_constants.hpp"
#include "platform/keychain.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/scramble.hpp"

namespace slots {
namespace {

// Scrambled bytes need not form valid UTF-8, so they are spelled out as plain ASCII numbers: the
// bytes of "AB" become "[65,66]". The cast to unsigned char keeps bytes above 127 from coming out
// negative, which fromNumberList would refuse.
std::string toNumberList(std::string_view bytes) {
    std::string list = "[";
    for (const char byte : bytes) {
        if (list.size() > 1) list += ',';
        list += fmt::format_int(static_cast<unsigned char>(byte)).c_str();
    }
    return list + "]";
}

// Gives nothing for anything but a JSON array of integers from 0 to 255. One bad item rejects the
// whole list, so a damaged entry never yields a partial record.
std::optional<std::string> fromNumberList(std::string_view text) {
    const Json list = Json::parse(text).value_or(Json{});
    const auto* items = list.getIf<Json::Array>();
    if (!items) return std::nullopt;
    std::string bytes;
    for (const Json& item : *items) {
        const auto* number = item.getIf<std::int64_t>();
        if (!number || !std::in_range<unsigned char>(*number)) return std::nullopt;
        bytes += static_cast<char>(*number);
    }
    return bytes;
}

}  // namespace

KeychainService::KeychainService(platform::Keychain& keychain, const BuildConstants& constants,
                                 LoggingService& log)
    : keychain_(keychain), constants_(constants), log_(log) {}

bool KeychainService::checkForExistingData(const std::string& key) const {
    log_.print("keychainService:checkForExistingData");
    return read(key).has_value();
}

std::optional<Json> KeychainService::loadDataFromDevice(const std::string& key) const {
    log_.print("keychainService:loadDataFromDevice");
    const auto bytes = fromNumberList(read(key).value_or(""));
    // The shift must be the one that saveDataToDevice used. Text that is no longer JSON after
    // unscrambling also ends as nothing.
    return bytes ? Json::parse(unscramble(*bytes, constants_.STORE_SHIFT)) : std::nullopt;
}

void KeychainService::saveDataToDevice(const Json& record, const std::string& key) {
    log_.print("keychainService:saveDataToDevice");
    write(key, toNumberList(scramble(record.dump(), constants_.STORE_SHIFT)));
}

std::optional<std::string> KeychainService::loadRawStringFromDevice(const std::string& key) const {
    log_.print("keychainService:loadRawStringFromDevice");
    return read(key);
}

void KeychainService::saveRawStringToDevice(const std::string& text, const std::string& key) {
    log_.print("keychainService:saveRawStringToDevice");
    write(key, text);
}

void KeychainService::removeDataFromDevice(const std::string& key) {
    log_.print("keychainService:removeDataFromDevice");
    if (constants_.OS_UTILITIES_PLUGIN_ENABLED) keychain_.remove(key, constants_.KEYCHAIN_SERVICE_ID);
}

std::optional<std::string> KeychainService::read(const std::string& key) const {
    if (!constants_.OS_UTILITIES_PLUGIN_ENABLED) return std::nullopt;
    return keychain_.read(key, constants_.KEYCHAIN_SERVICE_ID);
}

void KeychainService::write(const std::string& key, const std::string& text) {
    if (constants_.OS_UTILITIES_PLUGIN_ENABLED) keychain_.save(key, text, constants_.KEYCHAIN_SERVICE_ID);
}

}  // namespace slots
