#pragma once

#include "scenes/machine/common/logic_steps.hpp"
#include "stage/fwd.hpp"

namespace slots {

class MachineView;
struct SpinRequest;

/// The machine's side of charms and boosts: the button of their panel, the selection and its two lamps.
class BuffsControl {
public:
    explicit BuffsControl(MachineView& view);

    /// Puts the selections that have stock into the request.
    void addTo(SpinRequest& request);
    /// Lowers the shared record's stock as the spin service has lowered the saved one.
    void charge(const SpinRequest& request);
    /// The lamps stay as they are during free spins.
    void updateBuffs();
    void closeOverlay();

private:
    /// Both drop a selection whose stock has run out.
    bool isSomeBoostSelected();
    bool isSomeCharmSelected();
    bool shouldEnableBuffsBtn() const;
    bool isOverlayShown() const;
    void onBuffsBtnRelease();
    void openOverlay();

    MachineView& view_;
    LogicSteps step_;
    stage::ButtonPtr buffsBtn_;
    stage::ImagePtr spinRedBtn_;
    stage::ImagePtr spinGreenBtn_;
};

}  // namespace slots
