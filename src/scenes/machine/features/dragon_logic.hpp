#pragma once

#include <memory>

#include "scenes/machine/features/keeper.hpp"
#include "scenes/machine/features/number_wheel_show.hpp"
#include "scenes/machine/video/custom_ui_logic.hpp"
#include "scenes/machine/video/scatter_frames.hpp"
#include "scenes/machine/video/symbol_win_animation.hpp"

namespace slots {

/// A marked symbol that has played loses its mark, but for the one that plays on through the wheel.
class DragonSymbolAnimation final : public SymbolWinAnimation {
public:
    using SymbolWinAnimation::SymbolWinAnimation;

    const ReelSymbol* dontStopAnimation = nullptr;

private:
    stage::Handle windDown(ReelSymbol& symbol) override;
    void reset(ReelSymbol& symbol) override;
};

/// Puts what a dragon machine's spin reports into stages: scatters, wheel, and the keeper's turn.
class DragonLogic final : public CustomUiLogic {
public:
    explicit DragonLogic(VideoParts& parts);
    ~DragonLogic() override;

    void endOfEnterScene() override;
    void removeRectangles() override;
    void customUIOnSpin() override;
    void substituteSymbol(ReelSymbol& symbol, int reel, int fillIndex) override;
    void dialogsEnd() override;
    void customInserionPointEnd() override;

private:
    const video::DragonSpin& spin() const { return parts_.show.features().dragon.value(); }
    void addStage(std::string_view name, stage::Task (DragonLogic::*show)());
    void mark(ReelSymbol& symbol) const;

    stage::Task showScatters();
    stage::Task playScatters();
    stage::Task showFeature();
    stage::Task showOpening();
    stage::Task showWheel();
    stage::Task showGuardedSpin();
    stage::Task showEnd();
    /// Lets the line show have its pass, and stops it.
    stage::Task afterLines();

    VideoParts& parts_;
    DragonSet set_;
    std::unique_ptr<Keeper> keeper_;
    NumberWheelShow wheel_;
    DragonSymbolAnimation symbolAnimation_;
    ScatterFrames frames_;
    bool openingArmed_;
};

}  // namespace slots
