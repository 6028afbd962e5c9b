/*
 * Describes the prize wheel of an edition as layers, one for each sector or one for each status.
 * Each painter call loads the application data through `wheelOf`, takes its numbers from there and
 * leaves the drawing to the template "each". Captions are spaced here, so the template only has to
 * put each letter at its offset.
 */
#include "bake/painters/wheel.hpp"

#include <cctype>

#include <fmt/format.h>

#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "rules/wheel/angles.hpp"
#include "rules/wheel/wheel_service.hpp"

namespace slots::bake {
namespace {

WheelConfig wheelOf(const PainterCall& call) {
    const std::filesystem::path& data = call.machines.dataFolder();
    return loadApplicationData(data, loadEdition(data, call.arguments.get<std::string>("edition"))).wheel;
}

/// Of the display font, against an ordinary capital.
double widthOf(char letter) {
    if (letter == 'I' || letter == ' ') return 0.55;
    if (letter == 'M') return 1.4;
    if (letter == 'N' || letter == 'O' || letter == 'G' || letter == 'V') return 1.12;
    return letter == 'L' || letter == 'E' || letter == '1' ? 0.85 : 1;
}

Json spaced(const std::string& caption) {
    double offset = 0;
    for (const char letter : caption) offset -= widthOf(letter) / 2;
    Json::Array letters;
    for (const char letter : caption) {
        // A space draws nothing but still moves the next letter on.
        if (letter != ' ')
            letters.emplace_back(Json::Array{std::string(1, letter), offset + widthOf(letter) / 2});
        offset += widthOf(letter);
    }
    return letters;
}

}  // namespace

Json paintWheelSectors(const PainterCall& call) {
    const WheelConfig config = wheelOf(call);
    const WheelService wheel(config, WheelKind::classic);
    Json::Array layers;
    for (int sector = 1; sector <= config.totalSectors; ++sector) {
        const auto& [money, item] = wheel.getPayoutForSector(sector);
        // Either "boost" or "charm" is written, never both, so a template with both parameters
        // uses its default for the other.
        layers.emplace_back(
            Json::Object{{"use", call.arguments.get<std::string>("each")},
                         {"rotate", wheel.sectorCentre(sector)},
                         {"sector", sector},
                         {"angle", wheel.sectorWidth()},
                         {"money", money},
                         {std::holds_alternative<Boost>(item.type) ? "boost" : "charm",
                          std::visit([](auto type) { return typeNumber(type); }, item.type)}});
    }
    return layers;
}

Json paintWheelStatuses(const PainterCall& call) {
    const WheelConfig config = wheelOf(call);
    Json::Array layers;
    for (const Status status : STATUSES) {
        const std::string name(statusName(status));
        const int multiplier = config.moneyMultiplierForStatus[status];
        // `widthOf` tells letters apart only as capitals, so this comes before the spacing;
        // "status" keeps the name as it is.
        std::string capitals = name;
        // `toupper` is not defined for negative characters, hence the cast.
        for (char& letter : capitals)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        // The angle changes sign because "place" counts clockwise.
        layers.emplace_back(Json::Object{{"use", call.arguments.get<std::string>("each")},
                                         {"status", name},
                                         {"multiplier", multiplier},
                                         {"place", -statusRingAngle(status)},
                                         {"letters", spaced(fmt::format("{} x{}", capitals, multiplier))}});
    }
    return layers;
}

}  // namespace slots::bake
