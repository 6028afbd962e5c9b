#pragma once

#include <memory>

#include "base/call_queue.hpp"
#include "base/credits.hpp"
#include "scenes/machine/common/celebrations.hpp"

namespace slots {

class MachineView;
class NewLevelPanel;
struct PayoutResult;

/// The stages that both kinds of machine queue for their last spin.
class SpinStages {
public:
    struct NewLevelOptions {
        int maxLinesShown = 1;
        /// Whether a newly unlocked machine's picture takes the place of the level's number. Only then is the
        /// VIP button redrawn.
        bool showsNewMachine = true;
        Callback beforeShrinking{};
        Callback endOfNewLevelDialog{};
    };

    explicit SpinStages(MachineView& view);
    ~SpinStages();

    /// At least `totalBets` times the stake, and no trifle.
    bool isMegaWin(int totalBets) const;
    /// A line won on all five reels, for a player who does not play fast.
    bool isFiveOfAKind() const;

    /// Credits the jackpot when its turn comes.
    void addJackpot();
    /// It does the counting of the win and the balance.
    void addMegaWin();
    void addFiveOfAKind();
    void addChangeLevel(NewLevelOptions options);
    void addRateUsIfDue();
    void addFinalStage();

private:
    void runJackpotShow();
    void runChangeLevelShow(const NewLevelOptions& options);
    void runRateUsDialog();

    MachineView& view_;
    FiveOfAKindBanner fiveOfAKind_;
    std::unique_ptr<NewLevelPanel> newLevel_;  // not in the single-machine editions
    MegaWinPanel megaWin_;
};

}  // namespace slots
