#pragma once

#include <optional>

#include "rules/bonus/custom_garage_data.hpp"
#include "rules/bonus/pick_round.hpp"

namespace slots {

/// The tool that a box of this value holds, if any.
std::optional<GarageTool> toolForValue(int coefficient);

/// The boxes bonus of "my_garage". The garage must outlive the round.
class BoxesRound {
public:
    BoxesRound(PickValues values, CustomGarageData& garage);

    /// Takes the next value and puts its tool, if it is one, into the garage. Nothing when the round is over.
    std::optional<Pick> openBox();
    /// The kind whose fifth tool has just been found. Call `payCompletedTool` before going on.
    std::optional<GarageTool> completedTool() const;
    /// Pays the completed kind's sum once more and starts its collection anew. Does nothing when there is
    /// none.
    void payCompletedTool();

    const PickRound& picks() const { return picks_; }

private:
    PickRound picks_;
    CustomGarageData* garage_;
};

/// The keys bonus of "my_garage". The garage must outlive the round.
class KeysRound {
public:
    /// Collected on top, as soon as the last lock is open.
    static constexpr int ALL_LOCKS_COEFFICIENT = 100;

    KeysRound(PickValues values, CustomGarageData& garage);

    /// Takes the current lock's value. Nothing when the round is over.
    std::optional<Pick> openLock();
    bool canUseSuperKey() const { return garage_->hasSuperKey() && !picks_.over(); }
    /// Spends the keys to open the current lock. Its value is dropped, be it a win or a loss.
    void useSuperKey();

    /// `picks().completed()` tells that all locks are open.
    const PickRound& picks() const { return picks_; }

private:
    void payIfAllOpen();

    PickRound picks_;
    CustomGarageData* garage_;
};

}  // namespace slots
