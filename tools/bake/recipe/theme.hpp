#pragma once

#include <string>

#include "content/machine_params.hpp"
#include "platform/json_reader.hpp"

namespace slots::bake {

/// Checks a theme, fills in its defaults and writes out its short forms. `machine` is null for the theme of
/// something that is no machine.
Json readTheme(const JsonReader& file, const std::string& name, const MachineParams* machine);

/// The frames of one of a machine's symbol sheets, as records {name, symbol, variant, t}.
Json symbolFrames(const MachineParams& machine, const std::string& sheet);

}  // namespace slots::bake
