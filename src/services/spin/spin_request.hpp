#pragma once

#include <optional>

#include "base/credits.hpp"
#include "rules/buffs.hpp"

namespace slots {

/// What a machine asks of its spin service.
struct SpinRequest {
    int machineNum = 0;
    int amountOfLines = 1;
    Credits betPerLine{};
    /// Costs no credits, charm or boost, though the charm and the boost still act.
    bool freeSpin = false;
    /// Classic machines only.
    std::optional<Boost> boostType{};
    std::optional<Charm> charmType{};

    Credits totalBet() const { return betPerLine * amountOfLines; }
};

}  // namespace slots
