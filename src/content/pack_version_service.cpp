/*
 * Loads the pack versions once, in the constructor, and answers look-ups from that map, so a later
 * change to the table goes unseen.
 */
#include "content/pack_version_service.hpp"

#include "platform/json_reader.hpp"

namespace slots {

PackVersionService::PackVersionService(const std::filesystem::path& dataFolder) {
    for (const JsonReader& pack : JsonReader::fromFile(dataFolder / "pack_versions.json").members()) {
        const int version = pack.as<int>();
        // 1 is also the answer for an unlisted pack, so no look-up gives less.
        if (version < 1) pack.fail("must be at least 1");
        versions_[pack.key()] = version;
    }
}

int PackVersionService::getVersionForPackName(std::string_view packName) const {
    const auto found = versions_.find(packName);
    return found == versions_.end() ? 1 : found->second;
}

}  // namespace slots
