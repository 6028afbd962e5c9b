#pragma once

#include <optional>

#include "base/call_queue.hpp"
#include "scenes/routes/free_spins.hpp"
#include "services/spin/video_spin_service.hpp"

namespace slots {

class CustomUiLogic;
class MachineView;

/// How a run of free spins is announced.
struct FreeSpinsStart {
    stage::Route<FreeSpinsOverlayParams> overlay = FREE_SPINS_START_OVERLAY;
    /// By default the logic's `freeSpinsOverlayShowTime`, or else 700 ms.
    std::optional<Millis> time{};
    std::optional<int> chosenElement{};
    /// False for a feature that slides the free-spins panel in later.
    bool showsPanel = true;
    /// Begins the app-flow steps that follow the overlay; by default the scene's name does.
    std::string stepPrefix{};
};

/// What follows a video spin: the stages that it queues, its line show and its counters.
class SpinShow {
public:
    static constexpr Millis LINE_SHOW_TIME = 600ms;

    explicit SpinShow(MachineView& view) : view_(view) {}

    // For a machine's own logic, from the first spin on.

    const SpinResponse& lastSpinResponse() const;
    const video::FeatureReport& features() const { return features_; }
    Credits totalBet() const;

    /// Whether a run of free spins is under way: from its start being queued until its end overlay is gone.
    bool doFreeSpin() const { return doFreeSpin_; }
    /// For a `dialogsEnd` that announces the run itself: the scene then queues no start stage and, if it has
    /// not yet, no mega win or five of a kind.
    void beginFreeSpins() { doFreeSpin_ = true; }
    /// The body of a stage: shows the overlay, then slides the free-spins panel in and advances the queue.
    void runFreeSpinsStartShow(const FreeSpinsStart& start = {});

    /// Of the payouts `first` to `last`, from 1.
    void startLinesShow(Millis timePerLine = LINE_SHOW_TIME, int first = 1, std::optional<int> last = {});
    /// What the line show needs before it is asked to wind down.
    Millis getSpinDelay() const;

    /// Whether the timer that leads to the next automatic spin was pending.
    bool cancelFinalStageTimer();
    /// Starts that timer anew, unless a stage still waits: the final stage will then start its own.
    void restartFinalStageTimer(Callback onFired);

    // For the scene.

    void setFeatures(video::FeatureReport features) { features_ = std::move(features); }
    /// Queues the stages of the spin whose reels have just stopped, and shows what it won.
    void present(CustomUiLogic& logic);
    Millis finalStageDelay() const;

private:
    void queueStages();
    void queueCelebration();
    void queueFreeSpinsStage();
    void showWin();
    Millis getSymbolTime() const;
    void afterFreeSpinStartShow(Millis delay, const FreeSpinsStart& start);
    void runFreeSpinWinningsStage();
    void runFreeSpinsEndShow();
    void afterFreeSpinEndShow(Millis delay);
    bool testSpins() const;

    MachineView& view_;
    CustomUiLogic* logic_ = nullptr;  // from the first spin on
    video::FeatureReport features_;
    bool doFreeSpin_ = false;
    bool megaWinHappened_ = false;
};

}  // namespace slots
