/*
 * Maps a font role to a sheet name, by the edition's FontConfig prefix. The constructor copies
 * that prefix, so the service does not need the edition afterwards.
 */
#include "content/font_service.hpp"

#include "content/edition.hpp"

namespace slots {

FontService::FontService(const Edition& edition) : fontConfig_(edition.getPrefix(PrefixKind::FontConfig)) {}

std::optional<std::string> FontService::getFontName(FontRole role) const {
    using enum FontRole;
    const bool classicLook = fontConfig_ == "tarvik";
    const bool classicRole =
        role == Type1MachineGold30x60 || role == Type1MachineWhite100x200 || role == Type1MachineGold100x200;
    // Type1MachineGold30x60 gives "iz_gold_30_60" for "tarvik", "ombrel_gold_30_60" for "dusmane"
    // and nothing for other prefixes. The other roles skip this test and get a name with any
    // prefix.
    if (classicRole && !classicLook && fontConfig_ != "dusmane") return std::nullopt;

    switch (role) {
        case Type1MachineGold30x60:
        case Type2MachineGold30x60:
        case DoubleGameGold30x60: return classicLook ? "iz_gold_30_60" : "ombrel_gold_30_60";
        case Type1MachineWhite100x200:
        case Type2MachineWhite100x200: return classicLook ? "iz_white_100_200" : "ombrel_white_50_100";
        case Type1MachineGold100x200:
        case Type2MachineGold100x200:
        case FreeSpinsEndGold100x200: return classicLook ? "iz_gold_100_200" : "ombrel_gold_100_200";
    }
    return std::nullopt;
}

}  // namespace slots
