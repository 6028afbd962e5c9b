#pragma once

#include "rules/bonus/bonus_game_result.hpp"
#include "stage/task.hpp"

namespace slots {

class MachineView;

/// The way into a bonus game and back. The queue stands at the trip's stage until its result has been seen.
class BonusTrip {
public:
    explicit BonusTrip(MachineView& view) : view_(view) {}

    void addStages();
    /// Credits the win, shows it and lets the queue go on. Also ends a trip to the keys bonus.
    void comeBack(const BonusGameResult& result);

private:
    void leave();
    stage::Task displayBonusGameResult(BonusGameResult result);

    MachineView& view_;
};

}  // namespace slots
