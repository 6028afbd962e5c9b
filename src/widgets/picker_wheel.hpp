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
    /// Centred on the drum: where the labels show as they fade, and where they show at full strength.
    stage::Frame reel1Mask{};
    stage::Frame reel2Mask{};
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
///
/// Each number is drawn twice, alike: at full strength in the scroller, which takes the touches, and in
/// front of that, fading with its distance from the centre line. Each shows only through its own mask, but
/// a touch on a number reaches the scroller also where its mask hides it.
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
    /// The two pictures of the number `value`.
    const stage::Text& frontLabel(int value) const { return *labels_.at(value - 1).front; }
    const stage::Text& fadingLabel(int value) const { return *labels_.at(value - 1).fading; }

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
    void placeLabels();

    struct Label {
        stage::TextPtr front;
        stage::TextPtr fading;
    };

    stage::Scope scope_;
    PickerWheelOptions options_;
    stage::GroupPtr drum_;
    /// Moves with the drum, and holds the touch strip, which stays in place, and the front labels.
    stage::GroupPtr scroller_;
    stage::RectPtr strip_;
    stage::GroupPtr fadingLabels_;
    std::vector<Label> labels_;
    /// Where the labels were last placed.
    std::optional<double> placedAt_;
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
