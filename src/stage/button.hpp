#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/call_queue.hpp"
#include "stage/group.hpp"

namespace slots::stage {

/// A push button that follows one finger at a time and consumes every touch on it, disabled or not.
/// It is a group around its picture, so it can carry a counter or a badge.
class Button : public Group {
public:
    /// Shows `pressed` while a finger is on it; given the same frame twice, it darkens instead.
    Button(Frame normal, Frame pressed);
    /// A plain button with a label.
    Button(Stage& stage, std::string label, Size size);

    /// Hears one `began`, any `moved`, then `ended` when the finger lifts on the button or else `cancelled`.
    /// A button that was disabled meanwhile also ends with `cancelled`.
    std::function<void(const TouchEvent&)> onEvent;
    Callback onPress;    ///< with `began`
    Callback onRelease;  ///< with `ended`

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether a finger that began on the button is still down.

    void setFrames(Frame normal, Frame pressed);
    /// The picture of a button with frames, for tinting; null for one with a label.
    const ImagePtr& image() const { return image_; }

    void setWidth(double width) override { face().setWidth(width); }
    void setHeight(double height) override { face().setHeight(height); }
    std::optional<Box> localBounds() const override { return face().localBounds(); }
    void dropListeners() override;

protected:
    bool isAnchored() const override { return true; }

private:
    Node& face() const;
    void listen();
    void handle(TouchEvent event);
    void showPressed(bool pressed);

    Frame normal_;
    Frame pressed_;
    ImagePtr image_;
    RectPtr plate_;
    std::optional<int> finger_;
    bool enabled_ = true;
    bool spoilt_ = false;          // disabled at some moment of the running touch
    std::optional<Color> shaded_;  // the tint before a button with one look darkened
};

}  // namespace slots::stage
