#pragma once

#include "bake/painters/painter.hpp"

namespace slots::bake {

/// Uses the template "each" for every sector of the wheel of "edition", turned to its place. The template
/// gets `sector`, `angle` (its width), `money`, and `boost` or `charm` (the item's type number).
Json paintWheelSectors(const PainterCall& call);

/// Uses the template "each" for every status. It gets `status`, `multiplier`, `place` (degrees clockwise from
/// the top of the status ring) and `letters` (its caption, each with its offset from the middle in letter
/// widths).
Json paintWheelStatuses(const PainterCall& call);

}  // namespace slots::bake
