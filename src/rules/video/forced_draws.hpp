#pragma once

#include "base/forced_queue.hpp"
#include "rules/video/feature_reports.hpp"

namespace slots::video {

/// One queue for each draw of the features, for tests and tours.
struct ForcedDraws {
    /// The book's expanding symbol, drawn at the trigger.
    ForcedQueue<int> chosenElement;
    /// Drawn for every free spin of a multiplier machine.
    ForcedQueue<int> freeSpinMultiplier;
    /// Drawn for every free spin of a dragon machine: 1 to 3 mark that row, 2 also starts the wheel.
    ForcedQueue<int> bonusIndex;
    ForcedQueue<NumberWheel> wheel;
    /// Drawn at a dragon's trigger and after every life lost: the spins that the keeper then holds out.
    ForcedQueue<int> countdown;
    /// Drawn when the keeper leaves: the spins (1 to 3) until the end.
    ForcedQueue<int> endSpin;
    ForcedQueue<int> chestMultiplier;
};

}  // namespace slots::video
