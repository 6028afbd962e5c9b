#pragma once

#include <string>
#include <string_view>

namespace slots {

struct App;
enum class PrefixKind;

/// One version of a resource pack.
struct Pack {
    std::string name;
    int version = 1;

    /// Among the app's resources or, once downloaded, in its documents.
    std::string folder() const { return "resource/" + name + "/" + std::to_string(version); }

    bool operator==(const Pack&) const = default;
};

/// The version of the pack that this build uses.
Pack packNamed(const App& app, std::string_view name);
/// The edition's pack of that kind, such as "tarvik_vip_room". Throws for a kind that names no pack.
Pack editionPack(const App& app, PrefixKind kind);
Pack lobbyPack(const App& app, int lobbyNumber);

}  // namespace slots
