#pragma once

#include <string_view>

#include "scenes/routes/free_spins.hpp"

namespace slots {

/// What sets one book machine apart from the others, its decor aside.
struct BookMember {
    /// Begins the names of its stages, log lines and app-flow steps.
    std::string_view prefix;
    stage::Route<FreeSpinsOverlayParams> startOverlay;
};

/// Throws for a machine that is not of the family.
const BookMember& bookMember(const MachineParams& machine);

}  // namespace slots
