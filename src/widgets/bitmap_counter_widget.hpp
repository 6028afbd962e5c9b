#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/credits.hpp"
#include "stage/group.hpp"
#include "stage/scope.hpp"
#include "widgets/formatter.hpp"

namespace slots {

class Random;

/// Reference points, as fractions of a text's width and height.
inline constexpr Point CENTRE{0.5, 0.5};
inline constexpr Point LEFT_MIDDLE{0, 0.5};
inline constexpr Point RIGHT_MIDDLE{1, 0.5};
inline constexpr Point RIGHT_BOTTOM{1, 1};

/// Lengths are in content units:
/// `{.name = "winLabel", .font = gold, .at = layout.win, .refPoint = RIGHT_MIDDLE, .maxWidth = fromArt(230)}`
struct BitmapCounterConfig {
    std::string name{};  ///< of the node
    stage::ImageSheet font{};
    Point at{};
    Point refPoint = CENTRE;                                    ///< the point of the text that lies at `at`
    double maxWidth = std::numeric_limits<double>::infinity();  ///< a wider text is scaled down
    /// Draws every character in a cell of this size. Without it each has its frame's size, times
    /// `scaleChars`.
    std::optional<Size> charSize{};
    double xMargin = 0;  ///< between cells
    double scaleChars = 1;
    bool resizeOnlyHorizontally = false;
    Formatter formatter{};
    int amountOfShifts = 47;  ///< the steps of a count
    Millis period = 10ms;     ///< of one step
    bool useRandomEndings = false;
};

/// A number or a short text in a bitmap font. A count runs until it ends or the node is removed, also while
/// its scene is not the current one, so a counter never stays at a value in between.
class BitmapCounterWidget : public stage::Group {
public:
    BitmapCounterWidget(stage::Stage& stage, Random& random, BitmapCounterConfig config);

    /// Both cancel a running count. A text is not formatted; a character that the font lacks throws.
    void drawValue(Credits value);
    void drawText(std::string text);

    /// Counts from the shown value, or draws at once when no number is shown. A task can await the handle,
    /// which is cancelled when another value takes over.
    stage::Handle countToNewValue(Credits value, std::optional<int> shifts = {},
                                  std::optional<Millis> period = {});
    /// Cancels a running count.
    void cleanup() { timer_.cancelAll(); }

    /// Nothing while no number is shown.
    std::optional<Credits> getValue() const { return value_; }
    const std::string& text() const { return text_; }

    void dropListeners() override;

private:
    struct Count;

    void advance(Count& count);
    double withRandomEnding(double value, double step);
    void showValue(Credits value);
    void showText(std::string text);
    void setGlyphCount(std::size_t count);
    Size dress(stage::Image& glyph, char character) const;

    BitmapCounterConfig config_;
    Random& random_;
    stage::Scope timer_;
    stage::GroupPtr line_;
    stage::GroupPtr spareGlyphs_;  // off the stage, waiting for a longer text
    std::vector<stage::ImagePtr> glyphs_;
    std::optional<Credits> value_;
    std::string text_;
};

using CounterPtr = std::shared_ptr<BitmapCounterWidget>;

}  // namespace slots
