#pragma once

#include "bake/painters/painter.hpp"

namespace slots::bake {

/// Uses the template "each" for every paying symbol of the video machine "machine", in a grid. It gets
/// `symbols`, `isScatter` and `pays` (pairs of count and amount).
Json paintPaytableCards(const PainterCall& call);

/// Uses the template "each" for the notes of "machine" that belong on "page": "features", "lines" or
/// "lines and jackpot". It gets `heading`, `symbols` and `words`.
Json paintPaytableNotes(const PainterCall& call);

}  // namespace slots::bake
