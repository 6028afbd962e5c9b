#pragma once

#include <filesystem>

#include "tour/script.hpp"

namespace slots::tour {

/// Plays the script with the real renderer, and leaves its numbered pictures, and only those, in a folder of
/// its name below `out`. Throws what the script throws.
void runScript(const Script& script, const std::filesystem::path& out);

}  // namespace slots::tour
