#pragma once

#include <vector>

#include "bake/core/unit.hpp"

namespace slots::bake {

/// One unit for every sound file of the game. Invalid recipes throw a `DataError`.
std::vector<Unit> soundUnits(const Sources& sources);

}  // namespace slots::bake
