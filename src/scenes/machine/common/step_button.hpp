#pragma once

#include <string>

#include "base/geometry.hpp"
#include "stage/fwd.hpp"
#include "stage/scope.hpp"
#include "stage/touch.hpp"

namespace slots {

class MachineView;

/// A plus or minus button: a tap makes one step, a long hold jumps to the end. A hold ends without effect
/// once its touch is cancelled, the button is disabled or the machine stops taking input.
class StepButton {
public:
    struct Config {
        std::string name;
        /// Its frames are this followed by "-(A)_01" and "-(B)_01".
        std::string frameStem;
        Point at;
        /// Hears every event first, for the log.
        std::function<void(stage::TouchPhase)> onEvent{};
        Callback onPress{};
        /// In every frame of a hold.
        Callback onHolding{};
        Callback onTap;
        Callback onHold;
    };

    StepButton(MachineView& view, Config config);

private:
    void onTouch(const stage::TouchEvent& event);
    void countFrame();

    MachineView& view_;
    Config config_;
    stage::Scope scope_;
    stage::ButtonPtr button_;
    stage::Handle hold_;
    int framesHeld_ = 0;
};

}  // namespace slots
