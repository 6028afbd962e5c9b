/*
 * Builds outlined lettering from six copies of one text, stacked from back to front: the shadow,
 * four border copies and the front text. Changes of text and size go to every copy so that they
 * stay aligned, while a stroke colour goes to the border copies alone.
 */
#include "widgets/label.hpp"

#include "base/layout.hpp"

namespace slots {
namespace {

constexpr Size MULTILINE_BOX{CW / 2, CH / 3};
constexpr Color SHADOW = Color::grey(0, 0.4);

}  // namespace

Label::Label(stage::Stage& stage, const LabelConfig& config) : multiline_(config.multiline) {
    const auto addCopy = [&](Point offset, Paint paint) {
        const stage::TextStyle style{.font = config.font,
                                     .size = config.size,
                                     .paint = paint,
                                     .wrapWidth = multiline_ ? MULTILINE_BOX.width : 0};
        copies_.push_back(addText(stage, config.text, offset, style));
        copies_.back()->setAnchor(0, 0);
        return copies_.back();
    };
    addCopy({config.shadowOffset, config.shadowOffset}, SHADOW);
    // The outline is the front text shifted along the diagonals: a `borderWidth` of 2 puts copies
    // at (-2, -2), (2, 2), (-2, 2) and (2, -2).
    for (const Point corner : {Point{-1, -1}, Point{1, 1}, Point{-1, 1}, Point{1, -1}})
        borders_.push_back(addCopy(corner * config.borderWidth, Color::black()));
    frontText_ = addCopy({}, config.color);

    anchorChildren = true;
    setAnchor(config.anchor.x, config.anchor.y);
    setPosition(config.at);
}

void Label::setText(const std::string& text) {
    for (const stage::TextPtr& copy : copies_) copy->setText(text);
}

void Label::setFontSize(double size) {
    for (const stage::TextPtr& copy : copies_) copy->setFontSize(size);
}

void Label::setStrokeColor(Color color) {
    for (const stage::TextPtr& border : borders_) border->setPaint(color);
}

std::optional<Box> Label::localBounds() const {
    std::optional<Box> bounds = Group::localBounds();
    // Gives a multiline label the height of its box however many lines it has: in a box 200 high,
    // a front text of 60 adds 140 at the bottom.
    if (bounds && multiline_) bounds->yMax += MULTILINE_BOX.height - frontText_->height();
    return bounds;
}

}  // namespace slots
