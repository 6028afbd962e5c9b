#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "content/symbol_sequence.hpp"

namespace slots {

/// Where a decoration lies among the elements of the classic machine's screen.
enum class DecorationLayer { Top, BeneathJackpot, BeneathBetButton };

/// A sprite of the "machine" sheet that plays one pass after each random wait.
struct ClassicDecoration {
    /// Which sequence a pass plays.
    enum class Choice { Replay, Alternate, Random };

    /// "normal", then "normal2" unless the choice is `Replay`.
    std::vector<SymbolSequence> sequences;
    Millis delayMin{};
    Millis delayMax{};
    Choice choice = Choice::Replay;
    DecorationLayer layer = DecorationLayer::Top;
    double scale = 1;
    /// In content units; by default on the bottom frame, to the right of the reels.
    Point at{459, 236};
};

/// A frame of the universal sheet "forgottenSaveImages", shown while the highest bet is selected.
struct TopBetImage {
    std::string frame;
    /// In art pixels.
    Size artSize;
    double scale = 1;
    DecorationLayer layer = DecorationLayer::Top;
    Point at;
};

/// What sets one classic machine's scene apart from the others'.
struct ClassicPresentation {
    /// `ShakingScatters` pulses the scatters, never resets the wilds and plays every sequence it can.
    enum class SymbolAnimation { Standard, ShakingScatters };
    /// Which bonus game page 4 of the paytable explains.
    enum class Paytable { Standard, Penalties, Garage, Strawberries, Spheres };
    enum class Extra { None, Bee, GarageKeys };

    std::string bonusGameScene;
    SymbolAnimation symbolAnimation = SymbolAnimation::Standard;
    Paytable paytable = Paytable::Standard;
    std::vector<ClassicDecoration> decorations;
    std::optional<TopBetImage> topBetImage;
    Extra extra = Extra::None;
    /// The decorations log under this name and "_CUSTOM_UI_LOGIC".
    std::string logName;
    bool logsEnterAndExit = false;
};

ClassicPresentation readClassicPresentation(const JsonReader& classic, const std::string& logName);

}  // namespace slots
