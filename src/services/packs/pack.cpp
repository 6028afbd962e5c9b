/*
 * Works out which name and version of a pack to use. Edition packs join a prefix and a suffix and
 * ask the version service; lobby packs get both parts from the lobby pages. Neither way checks
 * that the pack is on the device.
 */
#include "services/packs/pack.hpp"

#include "content/edition.hpp"
#include "content/lobby_pages.hpp"
#include "content/pack_version_service.hpp"
#include "services/app.hpp"

namespace slots {
namespace {

const char* packSuffix(PrefixKind kind) {
    // The suffix ends up in the pack's folder and in its download address, so changing one here
    // asks for a different pack.
    switch (kind) {
        case PrefixKind::BitmapFonts: return "_bitmap_fonts";
        case PrefixKind::LoadingScreens: return "_loading_screens";
        case PrefixKind::NewLevel: return "_new_level";
        case PrefixKind::DoubleGame: return "_double";
        case PrefixKind::Discounts: return "_discounts";
        case PrefixKind::SpecialOfferService: return "_special_offers";
        case PrefixKind::VipRoom: return "_vip_room";
        case PrefixKind::RealPrizes: return "_real_prizes";
        case PrefixKind::Store: return "_store";
        default: throw std::invalid_argument("This kind of prefix names no pack");
    }
}

}  // namespace

Pack packNamed(const App& app, std::string_view name) {
    return {std::string(name), app.packVersionService->getVersionForPackName(name)};
}

Pack editionPack(const App& app, PrefixKind kind) {
    return packNamed(app, app.edition.getPrefix(kind) + packSuffix(kind));
}

Pack lobbyPack(const App& app, int lobbyNumber) {
    return {app.lobbyPages->packName(lobbyNumber), app.lobbyPages->packVersion(lobbyNumber)};
}

}  // namespace slots
