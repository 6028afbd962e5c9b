/*
 * Builds the odds, free-spin awards and feature settings of a video machine from JSON, and refuses
 * values that contradict one another. The pay table and spin service are loaded first; then three
 * steps fill the same params object in turn: odds, free spins, feature. The order matters, because
 * the feature checks compare their lists with the pay table, the symbol probabilities and the
 * scatter tables already stored there. Symbols are numbered from 1, so entry 0 of a probability
 * list belongs to symbol 1.
 */
#include "content/video_spin_params.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "content/read_values.hpp"
#include "content/table_readers.hpp"
#include "content/video_pay_table.hpp"
#include "rules/video/dragon_feature.hpp"

namespace slots {
namespace {

using video::VideoMachineParams;

/// What every edition's list of pay lines holds.
constexpr int MOST_LINES = 25;
/// The faces of the multiplier machines' badge.
constexpr std::array BADGE_FACES{2, 3, 5, 10, 20};

// Here symbols is the number of symbols with a probability, not the number the machine can show.
// With 10 probabilities, a list that names symbol 11 fails even if the machine has 12 symbols.
video::DrawSettings readDrawSettings(const JsonReader& spin, int symbols) {
    video::DrawSettings draw{.ignoreForbiddenElements = spin.get("ignoreForbiddenElements", false)};
    const auto check = [symbols](const JsonReader& list, int symbol) {
        if (symbol < 1 || symbol > symbols) list.fail("names a symbol that has no probability");
    };

    // The highest drawn symbol as the limit of each reel means no limit, so this must stay ahead
    // of the optional override.
    draw.maximumElementToReturnPerReel.fill(symbols);
    if (const auto list = spin.find("maximumElementToReturnPerReel")) {
        draw.maximumElementToReturnPerReel = readArray<int, REELS>(*list);
        for (const int symbol : draw.maximumElementToReturnPerReel) check(*list, symbol);
    }
    if (const auto list = spin.find("elementsToExcludePerReel")) {
        draw.elementsToExcludePerReel = readArray<std::vector<int>, REELS>(*list);
        for (const auto& excluded : draw.elementsToExcludePerReel)
            for (const int symbol : excluded) check(*list, symbol);
    }
    if (const auto weightings = spin.find("weightingForElementOnReel")) {
        // The element list is needed only along with the weightings, and is not read without them.
        const JsonReader list = spin["weightedElementPerReel"];
        draw.weightingForElementOnReel = readArray<double, REELS>(*weightings);
        draw.weightedElementPerReel = readArray<int, REELS>(list);
        // A reel whose weighting is 0 may hold any number as its element, such as 0, because only
        // positive weightings are checked.
        for (int reel = 0; reel < REELS; ++reel)
            if (draw.weightingForElementOnReel[reel] > 0) check(list, draw.weightedElementPerReel[reel]);
    }
    return draw;
}

void readOdds(const JsonReader& spin, int symbolCount, VideoMachineParams& params) {
    params.symbolProbabilities = readChances(spin["symbolProbabilities"]);
    const int symbols = static_cast<int>(params.symbolProbabilities.size());
    // Bounded by both what the machine can show and what the rules can number: with 12 shown
    // symbols, 13 probabilities fail even if MAX_SYMBOL_ID is higher.
    if (symbols > std::min(symbolCount, video::MAX_SYMBOL_ID))
        spin["symbolProbabilities"].fail("draws a symbol that has no sequence");
    // An empty list leaves free spins with the ordinary odds, as a missing one does.
    if (const auto list = spin.find("symbolProbabilitiesDuringFreeSpins"); list && !list->items().empty()) {
        params.symbolProbabilitiesDuringFreeSpins = readChances(*list);
        // Both lists are indexed by symbol, and the draw settings were checked against one length,
        // so the free-spin odds must cover the same symbols. One that is not drawn in free spins
        // still needs its entry.
        if (std::ssize(params.symbolProbabilitiesDuringFreeSpins) != symbols)
            list->fail("must be as long as symbolProbabilities");
    }
    // Must follow the probabilities, whose count bounds each symbol named in the draw settings.
    params.draw = readDrawSettings(spin, symbols);
    if (const auto chance = spin.find("respinChance")) params.respinChance = readProbability(*chance);
}

void readFreeSpins(const JsonReader& spin, int symbolCount, VideoMachineParams& params) {
    if (const auto table = spin.find("freeSpinsOnScatter")) params.freeSpinsOnScatter = readByCount(*table);
    // Left empty when absent, which tells the later checks that free spins use the ordinary table.
    if (const auto table = spin.find("freeSpinsOnScatterDuringFreeSpins"))
        params.freeSpinsOnScatterDuringFreeSpins = readByCount(*table);
    if (const auto multiplier = spin.find("freeSpinMultiplier"))
        params.freeSpinMultiplier = readMultiplier(*multiplier);
    if (const auto list = spin.find("freeSpinSubstitutions")) {
        for (const JsonReader& item : list->items()) {
            const auto pair = readArray<int, 2>(item);
            // Checked against the symbols that can be shown, not those with a probability. With 12
            // shown symbols and 10 probabilities, the pair 3 and 12 passes, while 3 and 13 fails.
            if (std::ranges::min(pair) < 1 || std::ranges::max(pair) > symbolCount)
                item.fail("names a symbol that has no sequence");
            params.freeSpinSubstitutions.push_back({.drawn = pair[0], .shown = pair[1]});
        }
    }
}

/// The smallest entry for three scatters or more.
int leastOnTrigger(const video::ByCount& table) {
    // Entry i holds the value for i + 1 scatters, so the search starts at entry 2. A table of 0,
    // 0, 10, 15, 20 gives 10.
    return *std::min_element(table.begin() + video::TRIGGER_SCATTERS - 1, table.end());
}

video::BookParams readBook(const JsonReader& spin, const VideoMachineParams& params) {
    const JsonReader list = spin["bookSymbolProbabilities"];
    video::BookParams book{.bookSymbolProbabilities = readChances(list)};
    int symbol = 0;
    for (const double chance : book.bookSymbolProbabilities) {
        ++symbol;
        // A book symbol can expand only if it pays, is not wild and can be drawn. The others may
        // stay in the list with chance 0, which keeps the later entries lined up with their
        // symbols.
        const bool expands = params.payTable.findEntry(symbol) && !params.payTable.wilds.contains(symbol) &&
                             symbol <= std::ssize(params.symbolProbabilities);
        if (chance > 0 && !expands) list.fail(fmt::format("must give symbol {} no chance", symbol));
    }
    // The book symbol matters only in free spins, so each triggering count must award at least
    // one.
    if (leastOnTrigger(params.freeSpinsOnScatter) < 1)
        spin["freeSpinsOnScatter"].fail("must award free spins");
    return book;
}

video::DragonParams readDragon(const JsonReader& spin, const VideoMachineParams& params) {
    video::DragonParams dragon{.bonusElementProbabilities = readChances(spin["bonusElementProbabilities"]),
                               .livesOnScatter = readByCount(spin["livesOnScatter"])};
    const video::ByCount& lives = dragon.livesOnScatter;
    // Entries 0 and 1 stand for one and two scatters, which must give no lives, while each count
    // from three up must give at least one.
    if (lives[0] > 0 || lives[1] > 0 || leastOnTrigger(lives) < 1)
        spin["livesOnScatter"].fail("must give lives for 3 to 5 scatters, and for no fewer");
    // With fewer, the count could run out before the keeper's absence does.
    const int award = std::min(
        leastOnTrigger(params.freeSpinsOnScatter),
        leastOnTrigger(params.freeSpinsOnScatterDuringFreeSpins.value_or(params.freeSpinsOnScatter)));
    if (award < video::DragonFeature::LONGEST_ABSENCE)
        spin.fail("must award at least 3 free spins for 3 to 5 scatters");
    return dragon;
}

video::RandomFreeSpinMultiplierConfig readMultipliers(const JsonReader& config) {
    config.allowOnly({"probabilities", "multipliers"});
    video::RandomFreeSpinMultiplierConfig result{.probabilities = readChances(config["probabilities"]),
                                                 .multipliers = config.get<std::vector<int>>("multipliers")};
    // The lists are paired by index: the chance at one position belongs to the multiplier at the
    // same position.
    if (result.multipliers.size() != result.probabilities.size()) config.fail("needs lists of one length");
    // Each multiplier is drawn as a badge frame, so one without a face, such as 4, is refused even
    // when its chance is 0.
    for (const int multiplier : result.multipliers)
        if (std::ranges::count(BADGE_FACES, multiplier) == 0)
            config["multipliers"].fail("must come from 2, 3, 5, 10 and 20");
    return result;
}

// Reads only the keys of the chosen family, so a book's list has no effect on a dragon machine.
void readFeature(const JsonReader& spin, FeatureFamily feature, VideoMachineParams& params) {
    switch (feature) {
        case FeatureFamily::None: break;
        case FeatureFamily::Book: params.book = readBook(spin, params); break;
        case FeatureFamily::Dragon: params.dragon = readDragon(spin, params); break;
        case FeatureFamily::Multiplier:
            params.randomFreeSpinMultiplierConfig = readMultipliers(spin["randomFreeSpinMultiplierConfig"]);
            break;
        case FeatureFamily::Boats: params.boats = true; break;
    }
    // The scatter table counts here for each family, None included, so a machine without a feature
    // may need the full service too.
    const bool needsFullService = params.book || params.dragon || params.freeSpinsOnScatterDuringFreeSpins;
    if (needsFullService && params.spinService != video::SpinServiceKind::ZevazIzori)
        spin["spinService"].fail("must be zevaz_izori for bonus payouts or a free-spin scatter table");
}

}  // namespace

VideoMachineParams readVideoSpinParams(const JsonReader& spin, const std::filesystem::path& dataFolder,
                                       FeatureFamily feature, int symbolCount) {
    spin.allowOnly({"payTable",
                    "spinService",
                    "maxAmountOfLines",
                    "wildMultiplier",
                    "symbolProbabilities",
                    "symbolProbabilitiesDuringFreeSpins",
                    "elementsToExcludePerReel",
                    "maximumElementToReturnPerReel",
                    "weightingForElementOnReel",
                    "weightedElementPerReel",
                    "ignoreForbiddenElements",
                    "respinChance",
                    "freeSpinsOnScatter",
                    "freeSpinsOnScatterDuringFreeSpins",
                    "freeSpinMultiplier",
                    "freeSpinSubstitutions",
                    "randomFreeSpinMultiplierConfig",
                    "bookSymbolProbabilities",
                    "bonusElementProbabilities",
                    "livesOnScatter"});
    // The file gives the bare name: "asia" leads to "pay_tables/asia.json" inside the data folder.
    const auto tableFile = dataFolder / "pay_tables" / (spin.get<std::string>("payTable") + ".json");
    VideoMachineParams params{.payTable = readVideoPayTable(JsonReader::fromFile(tableFile)),
                              .spinService = readChoice<video::SpinServiceKind>(
                                  spin["spinService"], {{"vizezede", video::SpinServiceKind::Vizezede},
                                                        {"zevaz_izori", video::SpinServiceKind::ZevazIzori}}),
                              .maxAmountOfLines = readIntBetween(spin["maxAmountOfLines"], 1, MOST_LINES)};
    if (const auto multiplier = spin.find("wildMultiplier"))
        params.wildMultiplier = readMultiplier(*multiplier);
    readOdds(spin, symbolCount, params);
    readFreeSpins(spin, symbolCount, params);
    readFeature(spin, feature, params);
    return params;
}

}  // namespace slots
