#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "stage/fwd.hpp"
#include "stage/image_sheet.hpp"
#include "stage/scope.hpp"
#include "stage/text.hpp"
#include "stage/touch.hpp"

namespace slots {

struct PickerWheelOptions {
    std::string name{};  ///< of the node
    Point centre{};
    stage::Frame backgroundFrame{};
    Size backgroundSize{};
    /// The selector over the centre row, at its own size.
    stage::Frame overlayFrame{};
    double touchWidth = 0;
    /// Half the height of the band around the centre line in which a touch may begin.
    double touchHeight = 0;
    stage::TextStyle font{};
    /// Touches arrive mirrored.
    bool isRotated = false;

    /// Hears, in the frame in which it happens, every value that becomes the nearest to the centre line.
    std::function<void(int)> callBack{};
    /// A finger has taken hold of the drum; the drum has come to rest after that.
    Callback scrollBeginCallback{};
    Callback scrollEndCallback{};
};

/// A drum of the numbers from 1 up, which wraps around, runs on after a flick and rests on whole rows.
/// A new drum takes touches, and reports nothing until its owner switches the reports on.
class PickerWheel {
public:
    static constexpr double ROW_HEIGHT = 18;

    PickerWheel(stage::Scope& parentScope, stage::Group& parent, PickerWheelOptions options);

    /// Stops the drum and gives it the labels 1 to `count`, resting on `value`. The value of its next frame
    /// is where it starts from, and is not reported.
    void setLabels(int count, int value);
    /// Turns by whole rows from the present value, towards larger ones for a positive `shift`. It takes over
    /// from a finger or an earlier turn. A shift of 0 leaves the drum to what it is doing.
    void scroll(int shift);
    void setEnableTouch(bool enabled) { touchEnabled_ = enabled; }
    /// While they are off, the values that pass the centre line are lost, not kept for later.
    void setEnableCallback(bool enabled) { callbackEnabled_ = enabled; }

    int value() const;
    /// In content units from where the labels were set; grows as the drum moves down.
    double offset() const { return offset_; }
    int count() const { return static_cast<int>(labels_.size()); }

private:
    enum class Motion { Resting, Dragged, Coasting, Creeping, Turning };

    void onTouch(const stage::TouchEvent& event);
    void drag(double fingerY);
    void onFrame();
    void coast();
    void creep();
    void enter(Motion motion);
    void moveTo(double offset);
    void reportValue();
    void placeLabels() const;

    stage::Scope scope_;
    PickerWheelOptions options_;
    stage::GroupPtr drum_;
    stage::GroupPtr labelGroup_;
    std::vector<stage::TextPtr> labels_;
    int startValue_ = 1;
    bool touchEnabled_ = true;
    bool callbackEnabled_ = false;
    /// At the last frame; none before the first one.
    std::optional<int> reportedValue_;

    Motion motion_ = Motion::Resting;
    /// Grows as the drum moves down, towards smaller values.
    double offset_ = 0;
    /// Content units per millisecond.
    double velocity_ = 0;

    struct Drag {
        int finger = 0;
        double startY = 0;
        double lastY = 0;
        double lastStep = 0;
        double startOffset = 0;
        double offsetOfLastFrame = 0;
        bool didSpin = false;
    } drag_;
    double turnTarget_ = 0;
    int turnFramesLeft_ = 0;
};

}  // namespace slots
