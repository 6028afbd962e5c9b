#pragma once

#include <deque>
#include <optional>
#include <utility>

#include "rules/video/feature_reports.hpp"

namespace slots::video {

/// Results waiting to replace a random draw, for tests and tours. Each is used once, in order.
template <class T>
class Forced {
public:
    void push(T value) { values_.push_back(std::move(value)); }

    /// The next forced value, or else what `draw` returns.
    T takeOr(auto draw) {
        if (values_.empty()) return draw();
        T value = std::move(values_.front());
        values_.pop_front();
        return value;
    }

private:
    std::deque<T> values_;
};

/// One queue for each draw of the features.
struct ForcedDraws {
    /// The book's expanding symbol, drawn at the trigger.
    Forced<int> chosenElement;
    /// Drawn for every free spin of a multiplier machine.
    Forced<int> freeSpinMultiplier;
    /// Drawn for every free spin of a dragon machine: 1 to 3 mark that row, 2 also starts the wheel.
    Forced<int> bonusIndex;
    Forced<NumberWheel> wheel;
    /// Drawn at a dragon's trigger and after every life lost: the spins that the keeper then holds out.
    Forced<int> countdown;
    /// Drawn when the keeper leaves: the spins (1 to 3) until the end.
    Forced<int> endSpin;
    Forced<int> chestMultiplier;
};

}  // namespace slots::video
