#pragma once

#include <functional>
#include <string>

#include "platform/input.hpp"
#include "stage/group.hpp"

namespace slots::stage {

enum class InputPhase { began, editing, submitted, ended };

/// One line of text input, centred on its position. A tap gives it the keyboard.
class TextField : public Group {
public:
    TextField(Stage& stage, Size size);

    std::function<void(InputPhase)> onInput;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Shows every character as "*", for a code that nobody else should read off the screen.
    void setSecure(bool secure);

    std::optional<Box> localBounds() const override { return plate_->localBounds(); }
    void dropListeners() override;

protected:
    bool isAnchored() const override { return true; }

private:
    friend class Stage;

    void setFocused(bool focused);
    void handle(const platform::KeyInput& key);
    void report(InputPhase phase) const;

    RectPtr plate_;
    TextPtr label_;
    RectPtr caret_;
    std::string text_;
    bool secure_ = false;
};

}  // namespace slots::stage
