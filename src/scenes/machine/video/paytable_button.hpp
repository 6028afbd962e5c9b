#pragma once

#include "stage/scope.hpp"
#include "stage/touch.hpp"

namespace slots {

class MachineView;

/// Opens the paytable, turns its pages, and knows whether it is up.
class PaytableButton {
public:
    explicit PaytableButton(MachineView& view);

    /// Does nothing unless the paytable is up and at rest.
    void closePayTable();
    /// The overlay is gone, or goes with the scene.
    void forgetOverlay();

private:
    enum class State { closed, inTransition, shown };

    void onPaytableBtnEvent(stage::TouchPhase phase);
    void open();
    void slideTo(State state, Millis time);

    MachineView& view_;
    stage::Scope slide_;
    State state_ = State::closed;
    Callback closePayTableCheck_;
};

}  // namespace slots
