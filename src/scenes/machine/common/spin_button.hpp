#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "scenes/machine/common/logic_steps.hpp"
#include "stage/fwd.hpp"
#include "stage/scope.hpp"
#include "stage/touch.hpp"

namespace slots {

class MachineView;

/// A tap spins once; a hold switches auto spin on, and the next tap off again.
class SpinButton {
public:
    explicit SpinButton(MachineView& view);

    /// Leaves the other controls as they are.
    void disableAutoSpin();

private:
    stage::ImagePtr addLook(std::string name, std::string_view frame);
    void showLook(const stage::ImagePtr& look);
    void onSpinNotPressedBtnTouch(const stage::TouchEvent& event);
    void onAutoSpinBtnTouch(const stage::TouchEvent& event);
    void startAutoSpin();
    bool endsInside(const stage::TouchEvent& event, std::string_view lookName) const;

    MachineView& view_;
    LogicSteps step_;
    stage::Scope hold_;
    stage::ImagePtr spinBtnNotPressed_;
    stage::ImagePtr spinBtnPressed_;
    stage::ImagePtr autoSpinBtn_;
    /// The touch that began on each look.
    std::optional<int> spinFinger_;
    std::optional<int> autoFinger_;
};

}  // namespace slots
