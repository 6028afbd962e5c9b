#pragma once

#include <optional>

#include "base/time.hpp"

namespace slots {

class ReelSymbol;

/// What one video machine adds to the common screen: the show of its scatters or of its feature. It only
/// shows; the spin service has decided and booked everything. `makeCustomUiLogic` creates one for each visit,
/// once the whole screen stands. This base is the logic of a machine that adds nothing.
class CustomUiLogic {
public:
    /// The scene reads each at the moment of use, and resets none.
    struct Flags {
        /// `dialogsEnd` runs right after the jackpot stage is queued, instead of after the new level.
        bool customInserionPoint = false;
        /// The scene never hides the free-spins panel.
        bool panelControl = false;
        /// The scene leaves the balance counter alone after a spin.
        bool handleWinLabel = false;
        /// The scene starts the line show after a win.
        bool handleLinesShow = true;
        std::optional<Millis> freeSpinsOverlayShowTime{};
        /// From the last free spin to the end overlay.
        std::optional<Millis> delayToShowFreeSpinsOverlay{};
        /// From the final stage to the next automatic spin.
        std::optional<Millis> finalStageDelay{};
    };

    CustomUiLogic() = default;
    CustomUiLogic(const CustomUiLogic&) = delete;
    CustomUiLogic& operator=(const CustomUiLogic&) = delete;
    virtual ~CustomUiLogic() = default;

    Flags flags;

    /// Also on the return from a double game. The place to set the line show's `lineIteratorCallback`.
    virtual void endOfEnterScene() {}
    /// Before the scene's scope is cancelled.
    virtual void startOfExitScene() {}
    virtual void endOfExitScene() {}
    virtual void betSizeChanged() {}

    /// Takes down what the last spin left: before every spin, the double game and the free-spins end overlay.
    virtual void removeRectangles() {}
    /// A free spin has been decided, and its reels are about to start.
    virtual void customUIOnSpin() {}
    /// Free spins only: may put another sequence on a symbol that is landing. `fillIndex` 1 to 3 are the
    /// bottom, middle and top rows, 4 to 6 the hidden ones.
    virtual void substituteSymbol(ReelSymbol& /*symbol*/, int /*reel*/, int /*fillIndex*/) {}

    /// The reels have stopped: queue the machine's own stages and set the flags for this spin.
    virtual void dialogsEnd() {}
    /// Queues stages behind the start or the end of the free spins.
    virtual void customInserionPointEnd() {}
    virtual void endOfNewLevelDialog() {}
    /// The end overlay is closing, or has been skipped.
    virtual void endOfFreeSpins() {}
};

}  // namespace slots
