#pragma once

#include "content/machine_params.hpp"

namespace slots {

struct App;

/// The one machine of a single-machine edition. Throws in any other edition.
MachineParams getMachineConfig(const App& app);

}  // namespace slots
