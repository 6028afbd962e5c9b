#pragma once

#include <optional>
#include <string>

#include "platform/json.hpp"

namespace slots {

namespace platform {
class Keychain;
}
class LoggingService;
struct BuildConstants;

/// Small records and texts in the device's keychain. In a build without keychain access it is always empty.
/// A failure of the keychain itself throws `platform::FileError`.
class KeychainService {
public:
    KeychainService(platform::Keychain& keychain, const BuildConstants& constants, LoggingService& log);

    bool checkForExistingData(const std::string& key) const;
    /// Nothing when the entry is missing or holds no record.
    std::optional<Json> loadDataFromDevice(const std::string& key) const;
    /// Stored scrambled, as a JSON list of byte numbers.
    void saveDataToDevice(const Json& record, const std::string& key);
    std::optional<std::string> loadRawStringFromDevice(const std::string& key) const;
    void saveRawStringToDevice(const std::string& text, const std::string& key);
    void removeDataFromDevice(const std::string& key);

private:
    std::optional<std::string> read(const std::string& key) const;
    void write(const std::string& key, const std::string& text);

    platform::Keychain& keychain_;
    const BuildConstants& constants_;
    LoggingService& log_;
};

}  // namespace slots
