/*
 * Writes styled text onto one half of an open book. The constructor adds a group to the page at
 * the left or right half's edge. The public methods then build a plain or raised label style and
 * hand it to write(), which adds the label to that group and shrinks it if needed. body() and
 * item() return a y, so a caller can stack texts by passing each result to the next call.
 */
#include "scenes/popups/paytable_half.hpp"

#include <algorithm>

namespace slots {
namespace {

constexpr double LEFT_EDGE = 24;
constexpr double RIGHT_HALF_EDGE = 250;
constexpr double ITEM_INDENT = 12;
constexpr double ITEM_GAP = 7;
constexpr double AMOUNTS_INDENT = 17;
constexpr double PAY_COLUMN_SIZE = 16;
constexpr double MARKER_SIZE = 14;
constexpr double HAIRLINE = 0.1;

constexpr const char* FONT = "display";
constexpr Color BROWN = Color::bytes(84, 44, 16);
constexpr Color FAINT_BORDER = Color::grey(0, 0.05);
constexpr Color RED = Color::bytes(236, 44, 36);
constexpr Color DARK_RED = Color::bytes(164, 12, 20);

LabelConfig plain(std::string text, double size, Point topLeft, Paint color, double shadowOffset = 0) {
    return {.text = std::move(text),
            .at = topLeft,
            .shadowOffset = shadowOffset,
            .borderWidth = HAIRLINE,
            .color = color,
            .anchor = {0, 0},
            .font = FONT,
            .size = size};
}

LabelConfig raised(std::string text, double size, Point centre, Paint color) {
    return {.text = std::move(text),
            .at = centre,
            .shadowOffset = 1.5,
            .borderWidth = 0.5,
            .color = color,
            .font = FONT,
            .size = size};
}

}  // namespace

PaytableHalf::PaytableHalf(stage::Stage& stage, stage::Group& page, Side side)
    : marker(raised("*", MARKER_SIZE, {}, MARKER_COLOR)),
      stage_(stage),
      group_(page.addGroup({side == Side::left ? LEFT_EDGE : RIGHT_HALF_EDGE, 0})) {}

void PaytableHalf::title(const std::string& text, double size, Point centre) const {
    write(raised(text, size, centre, Paint(RED, DARK_RED)));
}

double PaytableHalf::body(const std::string& text, double size, Point topLeft) const {
    const std::shared_ptr<Label> label = write(plain(text, size, topLeft, BROWN));
    // The bounds are taken before scaling, so a shrunk label needs its yScale here. Bounds 40 high
    // at scale 0.5, placed at y 100, give 120.
    return topLeft.y + label->localBounds()->height() * label->yScale;
}

void PaytableHalf::highlight(const std::string& text, double size, Point topLeft) const {
    write(plain(text, size, topLeft, MARKER_COLOR));
}

void PaytableHalf::payColumns(const std::string& amounts, Point topLeft) const {
    write(plain("5.\n4.\n3.", PAY_COLUMN_SIZE, topLeft, BROWN, 0.5));
    write(plain(amounts, PAY_COLUMN_SIZE, topLeft + Point{AMOUNTS_INDENT, 0}, Paint(RED, DARK_RED), 0.5));
}

double PaytableHalf::item(const std::string& text, double size, double y) const {
    // This copies the public marker, so a caller's change of style shows on later items, while the
    // position is set afresh each time. Text of size 10 at y 50 gets its star at (4, 57).
    LabelConfig star = marker;
    star.at = {ITEM_INDENT / 3, y + size * 0.7};
    write(star);
    return body(text, size, {ITEM_INDENT, y}) + ITEM_GAP;
}

std::shared_ptr<Label> PaytableHalf::write(const LabelConfig& config) const {
    // Left-anchored text can only run from its own x to the paper's edge: at x 12 it has 194 of
    // the 206. A label 388 wide is then scaled to 0.5.
    const double room = config.anchor.x == 0 ? WIDTH - config.at.x : WIDTH;
    std::shared_ptr<Label> label = group_->add<Label>(stage_, config);
    // A border thinner than a pixel only makes the letters heavy, so it stays faint.
    if (config.borderWidth <= HAIRLINE) label->setStrokeColor(FAINT_BORDER);
    label->xScale = label->yScale = std::min(1.0, room / label->getWidth());
    return label;
}

}  // namespace slots
