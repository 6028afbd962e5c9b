/*
 * Assembles the configuration of a lobby page from three sources: the page's own record, the top
 * level of its lobby file and shared.json. The constructor reads both files once, and `page` then
 * builds a fresh `LobbyConfig` on each call. Most values go through `find` or `require`, which
 * search the sources in that order, while the machine list is taken from the page alone. Machines
 * are copied from the catalogue and adjusted for the page.
 */
#include "content/lobby_pages.hpp"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "base/layout.hpp"
#include "content/machine_catalogue.hpp"
#include "content/read_values.hpp"

namespace slots {

namespace {

// Ties each JSON key to the field it fills, so that `readLayout` can treat all these points alike.
// A new point needs a field and a row here. `jackpotTable` has no row because a page may lack it.
constexpr std::pair<std::string_view, Point LobbyLayout::*> LAYOUT_POINTS[] = {
    {"panelLeft", &LobbyLayout::panelLeft},
    {"rurImage", &LobbyLayout::rurImage},
    {"balanceLabel", &LobbyLayout::balanceLabel},
    {"panelRight", &LobbyLayout::panelRight},
    {"levelLabel", &LobbyLayout::levelLabel},
    {"experienceLabel", &LobbyLayout::experienceLabel},
    {"experienceProgressBar", &LobbyLayout::experienceProgressBar},
    {"crownImage", &LobbyLayout::crownImage},
    {"jackpotSprite", &LobbyLayout::jackpotSprite},
    {"jackpotLabel", &LobbyLayout::jackpotLabel},
    {"jackpotShineSprite", &LobbyLayout::jackpotShineSprite},
    {"jackpotShineSprite2", &LobbyLayout::jackpotShineSprite2},
    {"searchLight1Sprite", &LobbyLayout::searchLight1Sprite},
    {"searchLight2Sprite", &LobbyLayout::searchLight2Sprite},
    {"wheelBtn", &LobbyLayout::wheelBtn},
    {"timeBonusLabel", &LobbyLayout::timeBonusLabel},
    {"vipSprite", &LobbyLayout::vipSprite},
    {"cashierSprite", &LobbyLayout::cashierSprite},
    {"adminScreenBtn", &LobbyLayout::adminScreenBtn},
    {"storeBtn", &LobbyLayout::storeBtn},
    {"mailBtn", &LobbyLayout::mailBtn},
    {"settingsBtn", &LobbyLayout::settingsBtn},
    {"leaderboardBtn", &LobbyLayout::leaderboardBtn},
    {"statusBtn", &LobbyLayout::statusBtn},
    {"inviteFriendsBtn", &LobbyLayout::inviteFriendsBtn},
    {"inviteFriendsLabelSprite", &LobbyLayout::inviteFriendsLabelSprite},
    {"realPrizesBtn", &LobbyLayout::realPrizesBtn},
    {"goLeftBtn", &LobbyLayout::goLeftBtn},
    {"goRightBtn", &LobbyLayout::goRightBtn},
};

Point readPlace(const JsonReader& fractions) {
    const auto [x, y] = readPair<Point>(fractions);
    return onScreen(x, y);
}

// The whole layout comes from a single source. A page with its own "layout" gets no missing points
// filled in from the lobby file or shared.json.
LobbyLayout readLayout(const JsonReader& points) {
    LobbyLayout layout;
    for (const auto& [key, member] : LAYOUT_POINTS) layout.*member = readPlace(points[key]);
    if (const auto table = points.find("jackpotTable")) layout.jackpotTable = readPlace(*table);
    // Without these keys the scales keep the default of 1 from `LobbyLayout`.
    layout.vipScale = points.get("vipScale", layout.vipScale);
    layout.cashierScale = points.get("cashierScale", layout.cashierScale);
    return layout;
}

LobbyConfig::SpriteSequences readSpriteSequences(const JsonReader& pictures) {
    pictures.allowOnly({"jackpot", "vip", "cashier"});
    std::map<std::string, std::optional<SymbolSequence>> byPicture;
    for (SymbolSequence& sequence : readSequences(pictures, "screen")) {
        // The sequence arrives named after its picture, such as "vip". That name becomes the map
        // key, and the sequence itself is renamed "normal", the name it has on the sheet "screen".
        const std::string picture = std::exchange(sequence.name, "normal");
        byPicture[picture] = std::move(sequence);
    }
    // `operator[]` adds an empty optional for a missing picture. Here that triggers the error, and
    // below it leaves `vip` or `cashier` as nothing.
    if (!byPicture["jackpot"]) pictures.fail("needs a jackpot picture");
    return {.jackpot = *byPicture["jackpot"], .vip = byPicture["vip"], .cashier = byPicture["cashier"]};
}

/// An entry is a machine's id, or a record of the id and what the page changes.
MachineParams readEntry(const JsonReader& entry, const MachineCatalogue& machines) {
    const bool plain = entry.json().getIf<std::string>() != nullptr;
    const auto id = (plain ? entry : entry["id"]).as<std::string>();
    if (!machines.contains(id)) entry.fail("names no machine");
    // A copy, so that the changes below apply to this page only and leave the catalogue's machine
    // as it is.
    MachineParams params = machines.get(id);
    if (plain) return params;
    entry.allowOnly({"id", "minBetSize", "comingSoon", "hideVipButton", "dontPlayMachineMusic"});
    // The bet size falls back to the machine's own value, but the three flags fall back to false,
    // whatever the machine has.
    params.minBetSize = entry.get("minBetSize", params.minBetSize);
    params.comingSoon = entry.get("comingSoon", false);
    params.hideVipButton = entry.get("hideVipButton", false);
    params.dontPlayMachineMusic = entry.get("dontPlayMachineMusic", false);
    return params;
}

}  // namespace

// `pages_` is built from `lobby_`, so `lobby_` must stay declared before it in the class: members
// are initialised in the order of declaration. The catalogue is kept by reference and must outlive
// this object.
LobbyPages::LobbyPages(const MachineCatalogue& machines, const std::string& configPrefix,
                       std::string packPrefix)
    : machines_(machines),
      packPrefix_(std::move(packPrefix)),
      shared_(JsonReader::fromFile(machines.dataFolder() / "lobbies" / "shared.json")),
      lobby_(JsonReader::fromFile(machines.dataFolder() / "lobbies" / (configPrefix + "lobby.json"))),
      pages_(lobby_["pages"].items()) {
    if (pages_.empty()) lobby_["pages"].fail("is empty");
}

// With the prefix "x_", page 2 gives "x_lobby_2". `packVersion` looks up the version under this
// same name.
std::string LobbyPages::packName(int page) const {
    return fmt::format("{}lobby_{}", packPrefix_, page);
}

int LobbyPages::packVersion(int page) const {
    return machines_.packVersions().getVersionForPackName(packName(page));
}

LobbyConfig LobbyPages::page(int page) const {
    if (!hasPage(page)) lobby_["pages"].fail(fmt::format("has no page {}", page));
    // Pages count from 1 but the vector from 0. The check above keeps the index in range.
    const JsonReader& own = pages_[static_cast<std::size_t>(page - 1)];
    // Taken as a whole from one source: a page that has its own "backgroundMusic" must give the
    // file name, volume and loops together, since these have no fallback.
    const JsonReader music = require(own, "backgroundMusic");
    LobbyConfig config{.lobbyNumber = page,
                       .packName = packName(page),
                       .packVersion = packVersion(page),
                       .wheelScene = require(own, "wheelScene").as<std::string>(),
                       .backgroundMusic = {music.get<std::string>("fileName"), music.get<double>("volume"),
                                           music.get<int>("loops")},
                       .vkButtonStyle = require(own, "vk_button_style").as<int>(),
                       .jackpotFont = require(own, "jackpot_font").as<std::string>(),
                       .layout = readLayout(require(own, "layout")),
                       .spriteSequences = readSpriteSequences(require(own, "spriteSequences"))};
    // These three fonts are optional. If no source has the key, the default in `LobbyConfig`
    // stays.
    if (const auto font = find(own, "level_font")) config.levelFont = font->as<std::string>();
    if (const auto font = find(own, "balance_font")) config.balanceFont = font->as<std::string>();
    if (const auto font = find(own, "experience_font")) config.experienceFont = font->as<std::string>();
    // Of three pages, page 1 gets only a right neighbour, page 2 gets both, and page 3 gets page 2
    // on its left.
    if (hasPage(page - 1)) config.leftLobby = LobbyNeighbour{page - 1};
    if (hasPage(page + 1)) {
        config.rightLobby = LobbyNeighbour{page + 1};
    } else if (lobby_.get("moreComingSoon", false)) {
        // A neighbour without a page number announces a page to come. This differs from leaving
        // `rightLobby` empty, which means that there is no neighbour at all.
        config.rightLobby = LobbyNeighbour{};
    }
    // Read directly from the page, without the fallback of `require`, so each page lists its own
    // machines. Their order in the file is kept.
    for (const JsonReader& entry : own["machines"].items())
        config.machinesConfig.push_back(readEntry(entry, machines_));
    if (config.machinesConfig.empty()) own["machines"].fail("is empty");
    return config;
}

// The first source that has the key wins with its entire value; objects from different sources are
// not merged.
std::optional<JsonReader> LobbyPages::find(const JsonReader& page, std::string_view key) const {
    for (const JsonReader* source : {&page, &lobby_, &shared_}) {
        if (auto value = source->find(key)) return value;
    }
    return std::nullopt;
}

JsonReader LobbyPages::require(const JsonReader& page, std::string_view key) const {
    const auto value = find(page, key);
    // When no source has the key, the page itself is asked again, so that the failure is reported
    // against the page and not against shared.json.
    return value ? *value : page[key];
}

}  // namespace slots
