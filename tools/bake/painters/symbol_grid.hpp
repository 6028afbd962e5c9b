#pragma once

#include "bake/painters/painter.hpp"

namespace slots::bake {

/// The symbols of the "machine" in order, on five reels of three rows at the machine's own pitch.
Json paintSymbolGrid(const PainterCall& call);

}  // namespace slots::bake
