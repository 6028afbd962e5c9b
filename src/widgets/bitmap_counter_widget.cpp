/*
 * Shows a number or text as a row of glyph images and animates counts by redrawing on timer ticks.
 * Numbers pass through `showValue`, which remembers and formats them, and then like plain texts
 * through `showText`, which lays out the row. Each public way to show something cancels the
 * running count first, so two never write to the row in turn. Glyph images are kept and reused as
 * the text changes length.
 */
#include "widgets/bitmap_counter_widget.hpp"

#include <algorithm>
#include <cmath>

#include "base/random.hpp"

namespace slots {
namespace {

// Characters without a case here are the names of their own frames.
std::string frameNameOf(char character) {
    switch (character) {
        case ',': return "c";
        case '.': return "d";
        case ':': return "dd";
        case ';': return "semicolon";
        case '%': return "p";
        case '/': return "slash";
        default: return {character};
    }
}

std::string wholeText(double number) {
    return std::to_string(Credits::rounded(number).value());
}

}  // namespace

struct BitmapCounterWidget::Count {
    Credits target;
    double value = 0;  // unrounded
    double step = 0;
    int ticksLeft = 0;
};

BitmapCounterWidget::BitmapCounterWidget(stage::Stage& stage, Random& random, BitmapCounterConfig config)
    : config_(std::move(config)),
      random_(random),
      timer_(stage),
      line_(addGroup()),
      spareGlyphs_(std::make_shared<stage::Group>()) {
    name = config_.name;
    setPosition(config_.at);
}

void BitmapCounterWidget::drawValue(Credits value) {
    cleanup();
    showValue(value);
}

void BitmapCounterWidget::drawText(std::string text) {
    cleanup();
    // With no number remembered, the next count has nothing to start from and draws its target at
    // once.
    value_.reset();
    showText(std::move(text));
}

stage::Handle BitmapCounterWidget::countToNewValue(Credits value, std::optional<int> shifts,
                                                   std::optional<Millis> period) {
    if (!value_ || *value_ == value || isRemoved()) {
        drawValue(value);
        return {};
    }
    cleanup();
    const double distance = (value - *value_).toDouble();
    const int mostTicks = std::max(shifts.value_or(config_.amountOfShifts), 1);
    // No more ticks than the distance, so that a step is not shorter than 1: from 100 to 110 with
    // 47 shifts there are 10 ticks of 1.
    const int ticks = static_cast<int>(std::min<double>(mostTicks, std::abs(distance)));
    const auto count = std::make_shared<Count>(Count{value, value_->toDouble(), distance / ticks, ticks});
    return timer_.every(
        period.value_or(config_.period), [this, count] { advance(*count); }, ticks);
}

void BitmapCounterWidget::dropListeners() {
    cleanup();
    Group::dropListeners();
}

void BitmapCounterWidget::advance(Count& count) {
    // Three ticks from 0 to 9 show 3, 6 and then the target itself, so neither rounding nor random
    // digits affect the final value.
    if (--count.ticksLeft > 0) {
        count.value += count.step;
        if (config_.useRandomEndings) count.value = withRandomEnding(count.value, count.step);
        showValue(Credits::rounded(count.value));
        return;
    }
    showValue(count.target);
}

// Randomises one digit fewer than the step has. For a step of 125 and a value of 4375 the last two
// digits are replaced, which leaves 43 in front.
double BitmapCounterWidget::withRandomEnding(double value, double step) {
    const std::size_t stepLength = wholeText(std::abs(step)).size();
    std::string digits = wholeText(value);
    // Negative values are left alone, since the minus sign could be overwritten: with a step of
    // 1000, all three characters of "-25" would be.
    if (stepLength <= 2 || digits.size() <= 2 || value < 0) return value;
    const std::size_t ending = std::min(stepLength - 1, digits.size());
    for (std::size_t at = digits.size() - ending; at < digits.size(); ++at)
        digits[at] = static_cast<char>('0' + random_.between(0, 9));
    return std::stod(digits);
}

void BitmapCounterWidget::showValue(Credits value) {
    value_ = value;
    showText(config_.formatter.format(value));
}

void BitmapCounterWidget::showText(std::string text) {
    if (text == text_ || isRemoved()) return;
    text_ = std::move(text);
    setGlyphCount(text_.size());

    const double gap = config_.charSize ? config_.xMargin : 0;
    // Starting at minus one gap cancels the gap before the first glyph: cells 10 wide with a gap
    // of 2 are centred at 5 and 17, and the extent ends at 22.
    Size extent{-gap, 0};
    for (std::size_t index = 0; index < text_.size(); ++index) {
        const Size size = dress(*glyphs_[index], text_[index]);
        glyphs_[index]->x = extent.width + gap + size.width / 2;
        extent = {extent.width + gap + size.width, std::max(extent.height, size.height)};
    }
    line_->xScale = extent.width > config_.maxWidth ? config_.maxWidth / extent.width : 1;
    line_->yScale = config_.resizeOnlyHorizontally ? 1 : line_->xScale;
    // Uses the scaled width: a text 200 wide with a maximum of 150 is scaled by 0.75, and a
    // reference x of 1 puts the line at -150, its right end on the widget's position.
    line_->x = -config_.refPoint.x * extent.width * line_->xScale;
    // Glyphs are centred on the line vertically, hence the 0.5: a reference y of 0.5 needs no
    // shift.
    line_->y = (0.5 - config_.refPoint.y) * extent.height * line_->yScale;
}

// Going from "1000" to "99" moves the last two glyphs to the spare group, from where a longer text
// takes them back.
void BitmapCounterWidget::setGlyphCount(std::size_t count) {
    while (glyphs_.size() < count) glyphs_.push_back(spareGlyphs_->addImage({}));
    for (std::size_t index = 0; index < glyphs_.size(); ++index) {
        stage::Group& home = index < count ? *line_ : *spareGlyphs_;
        if (glyphs_[index]->parent() != &home) home.insert(glyphs_[index]);
    }
}

Size BitmapCounterWidget::dress(stage::Image& glyph, char character) const {
    // A space is as wide as a dot, or as a digit in a font without one.
    const bool isSpace = character == ' ';
    const char shape = !isSpace ? character : config_.font.has("d") ? '.' : '0';
    glyph.setFrame(config_.font.frame(frameNameOf(shape)));
    glyph.alpha = isSpace ? 0 : 1;
    const Size own = glyph.frame().size;
    const Size size =
        config_.charSize.value_or(Size{own.width * config_.scaleChars, own.height * config_.scaleChars});
    glyph.setSize(size);
    return size;
}

}  // namespace slots
