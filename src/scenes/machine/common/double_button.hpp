#pragma once

#include "stage/fwd.hpp"

namespace slots {

class MachineView;
struct DoubleGameResult;

/// The way to the double game and back. Its label blinks while the last win can be gambled.
class DoubleButton {
public:
    explicit DoubleButton(MachineView& view);

    bool shouldEnableDoubleBtn() const;
    /// Does nothing under a finger.
    void setEnabledDoubleBtn(bool enabled);
    /// Marks the double game as played, and lets the counters follow what it has booked.
    void settle(const DoubleGameResult& result);

private:
    void onDoubleBtnPress();
    void onDoubleBtnRelease();

    MachineView& view_;
    stage::ButtonPtr button_;
    stage::SpritePtr doubleLabelSprite_;
    bool isPressed_ = false;
};

}  // namespace slots
