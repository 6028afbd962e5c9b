#pragma once

#include "stage/fwd.hpp"

namespace slots {

class Screen;
struct MachineOptions;

/// The groups of a machine screen from the back to the front, so that parts can be built in any order.
struct MachineLayers {
    /// Also puts in the side, centre, bottom and top pictures of `sheet`.
    MachineLayers(Screen& screen, const stage::ImageSheet& sheet, const MachineOptions& options);

    stage::GroupPtr groupWhereMaskIsApplied;
    // Its children:
    stage::GroupPtr backgrounds;
    stage::GroupPtr slotmachineDisplayGroup;
    stage::GroupPtr beneathLines;
    stage::GroupPtr linesShowDisplayGroup;
    stage::GroupPtr overReels;
    stage::GroupPtr freeSpinsDisplayGroup;
    stage::ImagePtr bottomBack;
    stage::GroupPtr beneathTop;
    stage::ImagePtr topBack;
    stage::GroupPtr beneathControls;
    stage::GroupPtr controls;
    stage::GroupPtr counters;
    stage::GroupPtr overControls;

    stage::GroupPtr groupWhereMaskIsNotApplied;
    /// The celebrations and the glass pane.
    stage::GroupPtr groupOnTopWhereMaskIsApplied;
};

}  // namespace slots
