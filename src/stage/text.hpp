/*
 * Declares a text node that keeps its string and style beside the texture rendered from them, so
 * that drawing needs no new rendering.
 */
#pragma once

#include <string>

#include "base/color.hpp"
#include "platform/renderer.hpp"
#include "stage/node.hpp"

namespace slots::stage {

using platform::TextAlign;

struct TextStyle {
    std::string font = "body";
    double size = 16;
    Paint paint;
    double wrapWidth = 0;  ///< the text is then this wide; 0 does not wrap
    TextAlign align = TextAlign::left;
};

/// TrueType text.
class Text : public Node {
public:
    Text(Stage& stage, std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setFontSize(double size);
    // Needs no new texture, since the paint is passed along with each quad.
    void setPaint(Paint paint) { style_.paint = paint; }

    std::optional<Box> localBounds() const override;
    void draw(Canvas& canvas, const Transform& transform, double opacity) const override;

private:
    void render();

    // Used again by each later render, so it must outlive the last change of text or size.
    Stage& stage_;
    std::string text_;
    TextStyle style_;
    std::shared_ptr<const platform::Texture> texture_;
    Size inkSize_;
};

}  // namespace slots::stage
