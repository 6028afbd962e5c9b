#pragma once

#include <vector>

#include "base/credits.hpp"
#include "rules/video/machine_params.hpp"

namespace slots {

/// What one symbol of a video machine pays, for its paytable.
struct PaytableCard {
    struct Pay {
        int count = 0;
        Credits amount;
    };

    /// Several only for scatters that count together.
    std::vector<int> symbols;
    /// A scatter's amounts are total bets, all others bets per line.
    bool isScatter = false;
    /// The longest run first; never empty.
    std::vector<Pay> pays{};
};

/// The symbols that pay, the richest first and the scatter last. The amounts are the pay rules' own answers
/// for a paid spin that shows nothing but that run.
std::vector<PaytableCard> paytableCards(const video::VideoMachineParams& machine);

}  // namespace slots
