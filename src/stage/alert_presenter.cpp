/*
 * Draws the platform's current alert as a card over the whole stage and passes the tapped label
 * back. A check on every frame drives it: update compares the count of answered alerts with the
 * count noted at opening, closes the view once they differ, and opens the next alert if one waits.
 * While a card is laid out, each part is placed below the one before, and the paper is added last,
 * when the height is known. A closed view fades out on its own, apart from view_, so the next
 * alert need not wait for it.
 */
#include "stage/alert_presenter.hpp"

#include "stage/group.hpp"
#include "stage/stage.hpp"

namespace slots::stage {
namespace {

constexpr double CARD_WIDTH = 290;
constexpr double PADDING = 16;
constexpr double LINE_GAP = 5;
constexpr double BUTTON_HEIGHT = 32;
constexpr double BUTTON_GAP = 8;
constexpr double INNER_WIDTH = CARD_WIDTH - 2 * PADDING;
constexpr double TALLEST_CARD = CONTENT_SIZE.height - 16;
constexpr double CARD_RADIUS = 14;
constexpr double BUTTON_RADIUS = 9;
constexpr std::size_t MOST_BUTTONS_IN_A_ROW = 2;
constexpr int SHADOW_LAYERS = 6;
constexpr Millis OPEN_TIME = 180ms;
constexpr Millis CLOSE_TIME = 120ms;
constexpr double OPENING_SCALE = 1.12;
constexpr double PRESSED_ALPHA = 0.6;

constexpr Color DIM = Color::grey(0, 0.5);
constexpr Color INK = Color::bytes(24, 26, 34);
constexpr Color SOFT_INK = Color::bytes(66, 70, 82);
constexpr Color ACCENT = Color::bytes(16, 104, 226);
constexpr Paint PAPER{Color::bytes(253, 253, 255), Color::bytes(238, 240, 246)};
constexpr Paint DEFAULT_BUTTON{Color::bytes(54, 146, 255), ACCENT};
constexpr Paint OTHER_BUTTON{Color::bytes(219, 224, 235)};

/// Returns the y below the text.
double addParagraph(Stage& stage, Group& card, const std::string& words, double top, TextStyle style) {
    // Empty words add neither a text nor a gap, so an alert without a title starts with its
    // message.
    if (words.empty()) return top;
    style.wrapWidth = INNER_WIDTH;
    style.align = TextAlign::center;
    const auto text = card.addText(stage, words, {0, top}, std::move(style));
    text->anchorY = 0;
    return top + text->height() + LINE_GAP;
}

// Up to two buttons share a row, and more are stacked at full width. Two buttons have a pitch of
// (258 + 8) / 2 = 133 and a width of 125, so they span -129 to -4 and 4 to 129. Stacked buttons
// lie 40 apart.
Box buttonBox(std::size_t index, std::size_t count, double top) {
    const auto place = static_cast<double>(index);
    if (count > MOST_BUTTONS_IN_A_ROW) {
        return Box::at({-INNER_WIDTH / 2, top + place * (BUTTON_HEIGHT + BUTTON_GAP)},
                       {INNER_WIDTH, BUTTON_HEIGHT});
    }
    const double pitch = (INNER_WIDTH + BUTTON_GAP) / static_cast<double>(count);
    return Box::at({-INNER_WIDTH / 2 + place * pitch, top}, {pitch - BUTTON_GAP, BUTTON_HEIGHT});
}

void addPaper(Group& card, double height) {
    const auto back = card.addGroup();
    // The layers run from the widest to the narrowest and overlap, so the shadow is darkest next
    // to the card and fades outwards. The widest reaches 6 beyond the card on each side, and all
    // of them sit 3 lower.
    for (int spread = SHADOW_LAYERS; spread > 0; --spread) {
        const Box box = Box::around({0, height / 2 + 3}, {CARD_WIDTH + 2 * spread, height + 2 * spread});
        back->addRect(box, Color::grey(0, 0.06))->cornerRadius = CARD_RADIUS + spread;
    }
    back->addRect(Box::at({-CARD_WIDTH / 2, 0}, {CARD_WIDTH, height}), PAPER)->cornerRadius = CARD_RADIUS;
    // The text and buttons are already in the card, so the paper has to go behind them.
    back->toBack();
}

}  // namespace

AlertPresenter::AlertPresenter(Stage& stage, platform::Dialogs& dialogs)
    : stage_(stage), dialogs_(dialogs), scope_(stage, Scope::Clock::device) {
    scope_.onFrame([this](Millis /*now*/) { update(); });
}

AlertPresenter::~AlertPresenter() {
    if (view_) view_->removeSelf();
}

// Both steps can run in one frame: an answered alert closes and the next one opens at once.
void AlertPresenter::update() {
    if (view_ && dialogs_.answered() != answeredWhenOpened_) close();
    if (!view_ && dialogs_.current()) open(platform::Alert(*dialogs_.current()));
}

void AlertPresenter::open(const platform::Alert& alert) {
    answeredWhenOpened_ = dialogs_.answered();
    view_ = stage_.systemLayer().addGroup();
    view_->name = "alert";
    view_->setTouchListener([](const TouchEvent& /*event*/) { return true; });
    const Point centre{CONTENT_SIZE.width / 2, CONTENT_SIZE.height / 2};
    // Twice the content size, so that the dimming also covers screen area beyond the content's
    // edges.
    view_->addRect(Box::around(centre, {2 * CONTENT_SIZE.width, 2 * CONTENT_SIZE.height}), DIM);

    const auto holder = view_->addGroup(centre);
    const auto card = holder->addGroup();
    double top =
        addParagraph(stage_, *card, alert.title, PADDING, {.font = "bodyBold", .size = 16, .paint = INK});
    top = addParagraph(stage_, *card, alert.message, top, {.size = 12.5, .paint = SOFT_INK}) + BUTTON_GAP;
    const auto count = alert.buttons.size();
    for (std::size_t index = 0; index < count; ++index) {
        addButton(*card, alert.buttons[index], buttonBox(index, count, top), count == 1);
    }
    // The last button's lower edge gives the height, so an alert needs at least one button: with
    // none, count - 1 would wrap around.
    const double height = buttonBox(count - 1, count, top).yMax + PADDING;
    addPaper(*card, height);
    card->y = -height / 2;

    // A card that is too tall shrinks as a whole: at twice the tallest height it is shown at half
    // size. Shorter cards are never enlarged.
    const double scale = std::min(1.0, TALLEST_CARD / height);
    holder->setScale(scale * OPENING_SCALE);
    view_->alpha = 0.01;  // not 0, which would let touches through
    scope_.tween(holder, {.scale = scale}, OPEN_TIME, {.easing = Easing::outQuad});
    scope_.tween(view_, {.alpha = 1}, OPEN_TIME);
    // Ends the touches that began in the game before the alert came up.
    stage_.cancelTouches();
}

void AlertPresenter::close() {
    // view_ is cleared first, so that update can open another alert while this view fades. The
    // callback below shares ownership of the old view until it is removed.
    const auto view = std::exchange(view_, nullptr);
    // The buttons of the fading card must not answer the next alert. This also drops the view's
    // own listener, so the one that consumes touches is set again afterwards.
    view->dropListeners();
    // The second tap of a double tap must not reach the game.
    view->setTouchListener([](const TouchEvent& /*event*/) { return true; });
    scope_.tween(view, {.alpha = 0}, CLOSE_TIME);
    scope_.after(CLOSE_TIME, [view] { view->removeSelf(); });
}

void AlertPresenter::addButton(Group& card, const std::string& label, Box box, bool isDefault) {
    const auto plate = card.addRect(box, isDefault ? DEFAULT_BUTTON : OTHER_BUTTON);
    plate->cornerRadius = BUTTON_RADIUS;
    plate->name = alertButtonName(label);
    const auto text =
        card.addText(stage_, label, box.centre(),
                     {.font = "bodyBold", .size = 14, .paint = isDefault ? Color::white() : ACCENT});
    // Long labels shrink to fit: a button 125 wide leaves 117, so a label 234 wide is drawn at
    // half size. The lower bound of 1 avoids dividing by zero for an empty label.
    text->setScale(std::min(1.0, (box.width() - BUTTON_GAP) / std::max(1.0, text->width())));

    // The label is captured by value because the alert it comes from is gone once open returns. A
    // tap counts only if it both starts and ends on the button.
    plate->setTouchListener([this, label](const TouchEvent& event) {
        const Box bounds = event.target->contentBounds();
        if (event.phase == TouchPhase::began) event.takeFocus();
        const bool pressed = bounds.contains(event.start) && bounds.contains(event.position);
        event.target->alpha = pressed && !event.isOver() ? PRESSED_ALPHA : 1;
        // The view stays up until the next update, so another tap may arrive after the answer. The
        // changed count keeps that tap from answering the following alert.
        const bool unanswered = dialogs_.answered() == answeredWhenOpened_;
        if (pressed && event.phase == TouchPhase::ended && unanswered) dialogs_.answer(label);
        return true;
    });
}

}  // namespace slots::stage
