/*
 * Renders a string into a texture at the output's pixel density and draws it as one quad around
 * the node's origin. A new text or size renders again at once, while the paint is only applied in
 * `draw`. Dividing the texture's pixels by the same density gives the size in content units.
 */
#include "stage/text.hpp"

#include <cmath>

#include "stage/canvas.hpp"
#include "stage/stage.hpp"

namespace slots::stage {
namespace {

constexpr double LEAST_DENSITY = 2;  // pixels per content unit, as the art has

}  // namespace

Text::Text(Stage& stage, std::string text, TextStyle style)
    : stage_(stage), text_(std::move(text)), style_(std::move(style)) {
    render();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    render();
}

void Text::setFontSize(double size) {
    style_.size = size;
    render();
}

std::optional<Box> Text::localBounds() const {
    return Box::around({}, {std::max(style_.wrapWidth, inkSize_.width), inkSize_.height});
}

void Text::draw(Canvas& canvas, const Transform& transform, double opacity) const {
    if (!texture_) return;
    // With a wrap width of 100 and ink 60 wide the slack is 20: left-aligned ink is centred at -20
    // and spans -50 to 10, flush with the bounds.
    const double slack = (Text::localBounds()->width() - inkSize_.width) / 2;
    const double side = style_.align == TextAlign::left ? -1 : style_.align == TextAlign::right ? 1 : 0;
    canvas.use(texture_.get());
    canvas.quad(mapCorners(transform, Box::around({side * slack, 0}, inkSize_)), style_.paint, opacity,
                {0, 0, 1, 1});
}

void Text::render() {
    if (isRemoved()) return;
    // At a viewport scale of 1.5 the density stays 2, so size 16 renders at 32 pixels.
    const double density = std::max(LEAST_DENSITY, stage_.viewport().d);
    texture_ =
        stage_.renderer().renderText({.text = text_,
                                      .font = style_.font,
                                      .pixelSize = static_cast<int>(std::lround(style_.size * density)),
                                      .wrapWidth = static_cast<int>(style_.wrapWidth * density),
                                      .align = style_.align});
    const PixelSize pixels = texture_ ? texture_->size() : PixelSize{};
    inkSize_ = {pixels.width / density, pixels.height / density};
}

}  // namespace slots::stage
