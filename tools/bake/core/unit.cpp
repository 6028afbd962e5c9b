#include "bake/core/unit.hpp"

#include <fmt/format.h>

#include "platform/json_reader.hpp"

namespace slots::bake {

std::string fingerprintOf(std::string_view bytes) {
    // 64-bit FNV-1a: it only has to notice edits, and is the same on every platform.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

PackFolders::PackFolders(const Sources& sources) {
    const std::filesystem::path file = sources.data / "pack_versions.json";
    if (!std::filesystem::exists(file)) return;
    for (const JsonReader& pack : JsonReader::fromFile(file).members())
        versions_.set(pack.key(), pack.as<int>());
}

std::filesystem::path PackFolders::of(std::string_view pack) const {
    const Json* version = versions_.find(pack);
    return std::filesystem::path("resource") / pack / (version ? version->dump() : "1");
}

}  // namespace slots::bake
