#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time.hpp"
#include "content/symbol_sequence.hpp"

namespace slots {

/// How a machine's reels look. Lengths are content units; symbols are ids from 1.
struct ReelConfiguration {
    /// The side of a symbol's frame in the 1x sheet.
    static constexpr double FRAME_SIZE = 80;

    /// Entry k - 1 shows symbol k, up to `symbolCount`; the forms that a feature puts on the reels follow
    /// ("03_bw", "03_solid", "03_blue", "03_magic_wand", "custom"). Sheets are "symbols" and "symbols_2".
    std::vector<SymbolSequence> tileSequenceData;
    /// How many symbols have a sequence. It may be less than `maximumSymbols`.
    int symbolCount = 0;
    int maximumSymbols = 0;
    /// Random fillers come from the ids up to this one.
    int maximumSymbolsToDisplay = 0;
    /// The symbol whose time lengthens the show of a line that used a wild. Video machines only.
    std::optional<int> wildSymbol;

    std::vector<int> symbolsToBeAlwaysAnimated;
    Millis symbolsToBeAlwaysAnimatedRandomDelayMin = 2000ms;
    Millis symbolsToBeAlwaysAnimatedRandomDelayMax = 4000ms;
    /// These pulse on a winning line although they have several frames.
    std::vector<int> forceStandardAnimationOnSymbols;
    /// What every sequence lasts under `TEST_SPINS`.
    Millis testTime = 10ms;

    double tileWidth = 70;
    double tileHeight = 70;
    double xMargin = 6;
    double yMargin = 5;
    /// The y of the bottom row inside the block of reels.
    double startingY = 0;
    double xPosition = 0;
    double yPosition = 236;

    double tileXScale() const { return tileWidth / FRAME_SIZE; }
    double tileYScale() const { return tileHeight / FRAME_SIZE; }

    /// Throws `std::out_of_range` for a symbol that has no sequence.
    const SymbolSequence& sequence(int symbol) const;
    const SymbolSequence* findSequence(std::string_view name) const;
    /// The sheets in use, "symbols" first.
    std::vector<std::string> sheets() const;
    /// Every frame that the sequences take from `sheet`, once each.
    std::vector<std::string> framesOnSheet(std::string_view sheet) const;
    /// A copy whose sequences all last `testTime`.
    ReelConfiguration forTestSpins() const;
};

ReelConfiguration readReelConfiguration(const JsonReader& reels);

/// A list of symbol ids, each of which must have a sequence in `reels`.
std::vector<int> readSymbols(const JsonReader& list, const ReelConfiguration& reels);

}  // namespace slots
