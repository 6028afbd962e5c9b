#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/spin_outcome.hpp"
#include "rules/status.hpp"

namespace slots {

struct NewLevel {
    Credits levelBonus{};
    int maxLines = 0;
    int oldMaxLines = 0;
    Credits maxBet{};
    std::vector<int> oldMachines{};
    std::vector<int> machines{};
};

/// A booked spin of either kind of machine, with the player as saved after it.
struct SpinResponse : SpinOutcome {
    Credits balance{};
    Credits experience{};
    int level = 1;
    std::int64_t statusPoints = 0;
    Status status = Status::Bronze;
    /// The bet per line was the largest of the player's level before the spin.
    bool spinWasMadeUsingMaxBet = false;
    std::optional<NewLevel> newLevel{};
};

/// A response, or why the spin was refused. A refusal changes nothing.
struct SpinAnswer {
    std::optional<SpinResponse> response{};
    std::string message{};
};

}  // namespace slots
