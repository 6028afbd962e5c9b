#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.hpp"
#include "content/reel_configuration.hpp"

namespace slots {

enum class FeatureFamily { None, Book, Dragon, Multiplier, Boats };

/// A fixed ornament of the reel area, with the frames that it takes from the "machine" sheet.
enum class VideoDecor {
    Poles,     ///< "pole_top", "pole_bot"
    LowPoles,  ///< "pole_top_03", "pole_bot_03"; the bottom one lies beneath the buttons
    Dividers,  ///< "center_line"
    Corners,   ///< "ugol-3", "ugol-4"
    Candles,   ///< "fire_01" to "fire_03"
    EyeFlags,  ///< "flag_eye_01" to "flag_eye_04"
    Crows,     ///< "voron_left_1" to "voron_left_6", "voron_right_1" to "voron_right_6"
    Moon,      ///< "moon_1" to "moon_8"
    Torches,   ///< "fire_1" to "fire_5"
    Lilies,    ///< "lilia"
};

/// How a machine shows its scatters after a spin.
struct ScatterPresentation {
    enum class Highlight { Play, Pulse };
    /// How long exactly two scatters hold the line show back.
    struct Tease {
        Millis delay{};
        Millis testDelay{};
    };

    /// Counted together, and highlighted in this order.
    std::vector<int> symbols;
    int triggerCount = 3;
    int freeSpinsTriggerCount = 3;
    std::optional<Tease> tease;
    Highlight highlight = Highlight::Play;
    /// Replaces the time that the free-spins start overlay takes to enter.
    std::optional<Millis> overlayShowTime;
    bool logsExit = false;
    /// Begins every app-flow step: "ASIA_CUSTOMUI_".
    std::string stepPrefix;
    /// Begins the names of the stages: "ASIA".
    std::string stagePrefix;
};

/// How the symbols of a winning line come alive.
struct VideoSymbolAnimation {
    /// `CardTurn` turns over what `Standard` pulses.
    enum class Style { Standard, CardTurn };

    Style style = Style::Standard;
    /// Every stop puts the reels' `wildSymbol` back on its first frame at once.
    bool resetsWild = false;
    /// Leaves marked cells still, and logs each of its completion checks.
    bool honoursDontAnimate = false;
    bool logsCleanup = false;
};

/// Places on the free-spins end overlay, as fractions of the content size.
struct FreeSpinsEndLayout {
    Point table;
    /// In art pixels.
    Size tableSize{1705, 1000};
    /// By the edition's prefix for "machine_ui_layout_free_spins_end": "tarvik" or "ombrel".
    std::map<std::string, Point> label;
    Point backBtn;
    Point shareBtn;
    Point facebookIcon;
};

/// Shows the multiplier of a winning free spin.
struct MultiplierBadge {
    /// Followed by the multiplier, it names a frame of the "machine" sheet.
    std::string framePrefix;
    /// As fractions of the content size.
    Point at;
};

/// What a dragon machine's lives belong to.
enum class DragonKeeper { Crystals, Cage };

/// What sets one video machine's scene apart from the others'.
struct VideoPresentation {
    FeatureFamily feature = FeatureFamily::None;
    /// Nothing where scatters get no show, or where the feature brings its own.
    std::optional<ScatterPresentation> scatter;
    /// In the order of building.
    std::vector<VideoDecor> decor;
    VideoSymbolAnimation symbolAnimation;
    std::optional<MultiplierBadge> badge;
    std::optional<DragonKeeper> keeper;
    /// Nothing for the overlay's own layout.
    std::optional<FreeSpinsEndLayout> freeSpinsEnd;
};

VideoPresentation readVideoPresentation(const JsonReader& video, const ReelConfiguration& reels,
                                        const std::string& logName);

}  // namespace slots
