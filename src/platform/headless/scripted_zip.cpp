/*
 * Replaces zip archives with JSON objects that map entry names to their text. `archiveOf` writes
 * such an archive for a test, and `extract` unpacks it and posts the result.
 */
#include "platform/headless/scripted_zip.hpp"

#include "platform/disk_files.hpp"
#include "platform/json.hpp"

namespace slots::platform {
namespace {

ZipResult unpack(const std::filesystem::path& archive, const std::filesystem::path& target) {
    const auto json = Json::parse(readWholeFile(archive).value_or(""));
    const auto* entries = json ? json->getIf<Json::Object>() : nullptr;
    if (!entries) return {.error = "Not a zip archive"};
    // Checks all entries before writing the first, so a bad name or a content that is no string
    // leaves the target untouched.
    for (const auto& [name, content] : *entries) {
        if (!staysInside(name) || !content.getIf<std::string>()) return {.error = "Bad entry: " + name};
    }
    ZipResult result;
    for (const auto& [name, content] : *entries) {
        std::filesystem::create_directories((target / name).parent_path());
        writeWholeFile(target / name, *content.getIf<std::string>(), Flush::no);
        result.entries.push_back(name);
    }
    return result;
}

}  // namespace

std::string ScriptedZip::archiveOf(const std::map<std::string, std::string>& entries) {
    return Json(Json::Object(entries.begin(), entries.end())).dump();
}

void ScriptedZip::extract(const std::filesystem::path& archive, const std::filesystem::path& target,
                          std::function<void(const ZipResult&)> onDone) {
    // Unpacking happens right here, while the capture is made; only the answer waits in the queue.
    calls_.post([call = std::move(onDone), result = unpack(archive, target)] { call(result); });
}

}  // namespace slots::platform
