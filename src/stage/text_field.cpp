/*
 * Builds an input line from a bordered plate, a clipped label and a caret, and edits its string
 * from key input. Typed keys and calls from outside both end in `setText`, which refreshes the
 * label and moves the caret to its end. Only focus changes and keys are reported to `onInput`; a
 * plain `setText` is silent.
 */
#include "stage/text_field.hpp"

#include <algorithm>

#include "stage/stage.hpp"

namespace slots::stage {
namespace {

constexpr double PADDING = 4;
constexpr Color BORDER = Color::grey(0.5);
constexpr Color FOCUSED_BORDER = Color::bytes(40, 120, 255);

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// For "é", the bytes C3 A9, the loop drops A9 and the last line drops C3.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// "aé" has three bytes, one of them a continuation, so it shows two stars.
std::string hidden(const std::string& text) {
    return std::string(text.size() - std::ranges::count_if(text, continuesCharacter), '*');
}

}  // namespace

TextField::TextField(Stage& stage, Size size) : plate_(addRect(Box::around({}, size), Color::white())) {
    plate_->cornerRadius = 3;
    plate_->strokeWidth = 1;
    const GroupPtr window = addGroup();
    window->clip = Box::around({}, {size.width - PADDING, size.height});
    label_ = window->addText(stage, "", {}, {.size = size.height * 0.65, .paint = Color::black()});
    label_->anchorX = 1;
    caret_ = addRect(Box::around({}, {1, size.height * 0.7}), FOCUSED_BORDER);
    // Comes after the label and caret exist, since it places both.
    setText("");
    plate_->strokeColor = BORDER;
    caret_->isVisible = false;

    plate_->setTouchListener([this, &stage](const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            stage.setKeyboardFocus(std::static_pointer_cast<TextField>(shared_from_this()));
        }
        return true;
    });
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    label_->setText(secure_ ? hidden(text_) : text_);
    // A text that is too long keeps its end in view.
    const double inner = plate_->width() / 2 - PADDING;
    // The label is anchored at its right end. In a field 100 wide `inner` is 46: a text 30 wide
    // ends at -16 and so starts at -46, while one 120 wide ends at 46 and is clipped on the left.
    label_->x = caret_->x = std::min(label_->width() - inner, inner);
}

void TextField::setSecure(bool secure) {
    secure_ = secure;
    setText(std::move(text_));
}

void TextField::dropListeners() {
    Group::dropListeners();
    onInput = nullptr;
}

void TextField::setFocused(bool focused) {
    plate_->strokeColor = focused ? FOCUSED_BORDER : BORDER;
    caret_->isVisible = focused;
    report(focused ? InputPhase::began : InputPhase::ended);
}

void TextField::handle(const platform::KeyInput& key) {
    using Kind = platform::KeyInput::Kind;
    if (key.kind == Kind::submit) {
        report(InputPhase::submitted);
        return;
    }
    std::string edited = text();
    if (key.kind == Kind::backspace) {
        dropLastCharacter(edited);
    } else {
        edited += key.text;
    }
    setText(std::move(edited));
    report(InputPhase::editing);
}

void TextField::report(InputPhase phase) const {
    // Calls a copy, so the listener may replace or clear `onInput` while it runs.
    if (const auto listener = onInput) listener(phase);
}

}  // namespace slots::stage
