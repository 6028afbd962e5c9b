#pragma once

#include "rules/status.hpp"
#include "widgets/screen.hpp"

namespace slots {

/// The ring around the disc, which has the status of the spin at its top. It only ever turns clockwise.
class StatusRing {
public:
    StatusRing(Screen& screen, stage::NodePtr ring);

    /// The status that the ring shows or is turning to.
    Status statusWheelPosition() const { return position_; }
    void setStatusWheelPositionAccordingToStatus(Status status);
    void rotateStatusWheelAccordingToStatus(Status status);

private:
    Screen& screen_;
    stage::Scope scope_;
    stage::NodePtr ring_;
    Status position_ = Status::Bronze;
};

}  // namespace slots
