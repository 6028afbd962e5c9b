#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace slots {

/// Outcomes that take the place of the next draws, in order: for the admin scene, tours and tests.
template <class Outcome>
class ForcedQueue {
public:
    void push(Outcome outcome) { outcomes_.push_back(std::move(outcome)); }
    void clear() { outcomes_.clear(); }
    bool empty() const { return outcomes_.empty(); }

    std::optional<Outcome> take() {
        if (outcomes_.empty()) return std::nullopt;
        std::optional<Outcome> next = std::move(outcomes_.front());
        outcomes_.pop_front();
        return next;
    }
    /// The next outcome, or else what `draw` returns.
    Outcome takeOr(auto draw) { return empty() ? draw() : *take(); }

private:
    std::deque<Outcome> outcomes_;
};

}  // namespace slots
