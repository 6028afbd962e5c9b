/*
 * Builds an `Edition` from its layered data file and a list of overriding settings. Constants and
 * prefixes are gathered from each layer, included files first, so the edition's own file has the
 * last word over what it shares. Prefixes are checked against the editions permitted for their
 * kind as they are read, and checked for gaps once the layers are done. The settings come last, on
 * top of the constants from the files.
 */
#include "content/edition.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "content/layered_data.hpp"

namespace slots {
namespace {

/// In the order of `PrefixKind`.
constexpr std::array<std::string_view, PREFIX_KINDS> KIND_NAMES{"application_data_service",
                                                                "audio",
                                                                "bitmap_fonts",
                                                                "font_config",
                                                                "loading_screens",
                                                                "machine_win_sounds",
                                                                "new_level",
                                                                "double_game",
                                                                "discounts",
                                                                "special_offer_service",
                                                                "vip_room",
                                                                "real_prizes",
                                                                "store",
                                                                "credit_purchase_bonuses",
                                                                "free_spins_end_layout",
                                                                "machine_ui_layout_free_spins_end",
                                                                "app_promotion_service"};

/// Some kinds choose among rules that exist for a few editions only.
std::vector<std::string_view> allowedPrefixes(PrefixKind kind) {
    // A kind without a case of its own accepts each id in EDITION_IDS. A new kind whose rules
    // exist for a few editions only therefore needs a case here, or unsupported prefixes will
    // pass.
    switch (kind) {
        case PrefixKind::FontConfig: return {"tarvik", "ombrel", "ostrelle", "dusmane"};
        case PrefixKind::CreditPurchaseBonuses: return {"tarvik", "ombrel", "dusmane"};
        case PrefixKind::MachineWinSounds:
        case PrefixKind::FreeSpinsEndLayout:
        case PrefixKind::MachineUiLayoutFreeSpinsEnd: return {"tarvik", "ombrel"};
        default: return {EDITION_IDS.begin(), EDITION_IDS.end()};
    }
}

void readPrefixes(Edition& edition, const JsonReader& prefixes) {
    for (const JsonReader& member : prefixes.members()) {
        // The position of a name in KIND_NAMES is taken as the value of its `PrefixKind`, so both
        // lists must keep the same order. "audio" is found at 1, which is `PrefixKind::Audio`. An
        // unknown name gives the size of the list and is refused before the cast.
        const auto kind = std::ranges::find(KIND_NAMES, member.key()) - KIND_NAMES.begin();
        if (kind == std::ssize(KIND_NAMES)) member.fail("is not a kind of prefix");
        const auto allowed = allowedPrefixes(static_cast<PrefixKind>(kind));
        const auto prefix = member.as<std::string>();
        // For example, "fendrik" is accepted for "audio" but refused for "font_config", whose list
        // has four editions without it.
        if (std::ranges::count(allowed, prefix) == 0) {
            member.fail(fmt::format("must be one of {}", fmt::join(allowed, ", ")));
        }
        // A later layer replaces the prefix that an earlier one set for the same kind.
        edition.prefixes[kind] = prefix;
    }
}

}  // namespace

Edition loadEdition(const std::filesystem::path& dataFolder, std::string_view id,
                    const std::vector<std::string>& settings) {
    // Checked before the id becomes part of a file name, so that a mistyped id is answered with
    // the list of valid ones.
    if (std::ranges::count(EDITION_IDS, id) == 0) {
        throw DataError(
            fmt::format("Unknown edition \"{}\"; there are {}", id, fmt::join(EDITION_IDS, ", ")));
    }
    const LayeredData data(dataFolder / "editions" / fmt::format("{}.json", id));
    data.allowOnly({"include", "displayName", "startingBalance", "constants", "prefixes"});

    Edition edition;
    // `Edition::id()` returns this constant; there is no separate field for the id.
    edition.constants.ACTIVE_PROJECT = id;
    // The name and the balance come from the last layer that has them. The constants and prefixes
    // below are instead merged member by member across all layers.
    edition.displayName = data["displayName"].as<std::string>();
    edition.startingBalance = data["startingBalance"].as<Credits>();
    for (const JsonReader& constants : data.all("constants")) readConstants(edition.constants, constants);
    for (const JsonReader& prefixes : data.all("prefixes")) readPrefixes(edition, prefixes);
    for (std::size_t kind = 0; kind < PREFIX_KINDS; ++kind) {
        // An empty string means that no layer set this kind, as the permitted lists hold no empty
        // id. The test has to wait until all layers are read, because any of them may supply the
        // prefix.
        if (edition.prefixes[kind].empty())
            data.top().fail(fmt::format("lacks the prefix {}", KIND_NAMES[kind]));
    }
    for (const std::string& setting : settings) applySetting(edition.constants, setting);
    return edition;
}

}  // namespace slots
