#pragma once

#include <vector>

#include "content/symbol_sequence.hpp"
#include "stage/sprite.hpp"

namespace slots {

class Screen;
struct Pack;

/// Looks the frames of the sequences up in the sheets of `pack`.
stage::Sequences loadSequences(const Screen& screen, const Pack& pack,
                               const std::vector<SymbolSequence>& sequences);

}  // namespace slots
