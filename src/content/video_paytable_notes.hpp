#pragma once

#include <string>
#include <vector>

#include "rules/video/machine_params.hpp"

namespace slots {

/// One rule of a video machine in words, for its paytable.
struct PaytableNote {
    enum class Topic { Wild, Scatter, FreeSpins, Feature, Jackpot, Lines };

    Topic topic = Topic::Lines;
    std::string heading;
    /// The symbols to draw beside it; maybe none.
    std::vector<int> symbols{};
    /// Whole sentences.
    std::string text;
};

/// All that a paytable must say besides the amounts of `payTable.entries`, in the order of the topics.
std::vector<PaytableNote> paytableNotes(const video::VideoMachineParams& machine);

}  // namespace slots
