/*
 * Turns raw touches into the press and release of a button and shows the matching look. Both
 * constructors install one listener that sends every touch to handle, which follows the finger in
 * finger_, sets the look through showPressed and then calls the handlers. A button has either an
 * image or a plate, and face picks the one that exists.
 */
#include "stage/button.hpp"

namespace slots::stage {
namespace {

constexpr Paint PLATE{Color::bytes(96, 150, 240), Color::bytes(30, 76, 176)};
constexpr Paint PLATE_PRESSED{Color::bytes(20, 52, 128), Color::bytes(48, 96, 190)};
constexpr double LABEL_SIZE = 13;
/// How much a button that has one look for both states darkens while it is held.
constexpr double HELD_SHADE = 0.72;

}  // namespace

Button::Button(Frame normal, Frame pressed)
    : normal_(std::move(normal)), pressed_(std::move(pressed)), image_(addImage(normal_)) {
    listen();
}

Button::Button(Stage& stage, std::string label, Size size) : plate_(addRect(Box::around({}, size), PLATE)) {
    plate_->cornerRadius = 6;
    plate_->strokeWidth = 1;
    // The name copies the label before the label is moved into the text below.
    name = label;
    addText(stage, std::move(label), {}, {.font = "bodyBold", .size = LABEL_SIZE});
    listen();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The finger is kept although the look goes back to normal, so the running touch can still end
    // with a cancel. Enabling the button again does not revive that touch.
    if (enabled || !finger_) return;
    spoilt_ = true;
    showPressed(false);
}

void Button::setFrames(Frame normal, Frame pressed) {
    const bool looksPressed = finger_ && image_ && image_->frame() != normal_;
    normal_ = std::move(normal);
    pressed_ = std::move(pressed);
    showPressed(looksPressed);
}

void Button::dropListeners() {
    Group::dropListeners();
    onEvent = nullptr;
    onPress = onRelease = nullptr;
}

Node& Button::face() const {
    return image_ ? static_cast<Node&>(*image_) : *plate_;
}

void Button::listen() {
    setTouchListener([this](const TouchEvent& event) {
        handle(event);
        return true;
    });
}

void Button::handle(TouchEvent event) {
    if (event.phase == TouchPhase::began && enabled_ && !finger_) {
        finger_ = event.id;
        spoilt_ = false;
        event.takeFocus();
    }
    // Other fingers are ignored here, and so is a touch that began while the button was disabled,
    // since finger_ is then empty.
    if (finger_ != event.id) return;

    const bool counts =
        !spoilt_ && (event.phase == TouchPhase::began || contentBounds().contains(event.position));
    showPressed(counts && !event.isOver());
    // The finger is released before the handlers run, so a handler that disables the button does
    // not spoil a touch that is already over.
    if (event.isOver()) finger_.reset();
    if (event.phase == TouchPhase::ended && !counts) event.phase = TouchPhase::cancelled;

    // Copies, since a handler may replace itself or remove the button.
    if (const auto handler = onEvent) handler(event);
    if (const auto handler = onPress; handler && event.phase == TouchPhase::began) handler();
    if (const auto handler = onRelease; handler && event.phase == TouchPhase::ended) handler();
}

void Button::showPressed(bool pressed) {
    if (!image_) {
        plate_->fill = pressed ? PLATE_PRESSED : PLATE;
        return;
    }
    image_->setFrame(pressed ? pressed_ : normal_);
    // Without a pressed picture the button darkens, so that every press shows.
    Color& tint = image_->fillColor;
    // Every move of the finger comes through here again. The stored tint stops a second darkening,
    // which would take a channel of 1 from 0.72 down to about 0.52.
    if (pressed && pressed_ == normal_ && !shaded_) {
        shaded_ = tint;
        tint = {tint.r * HELD_SHADE, tint.g * HELD_SHADE, tint.b * HELD_SHADE, tint.a};
    } else if (!pressed && shaded_) {
        tint = *shaded_;
        shaded_.reset();
    }
}

}  // namespace slots::stage
