/*
 * Declares the hooks through which a machine's show drives its boats, and the stages that those
 * hooks queue. The stages read the current result through spin() and share the fleet, the
 * highlight frames and the compass timer.
 */
#pragma once

#include "scenes/machine/features/boat_symbol_animation.hpp"
#include "scenes/machine/features/fleet.hpp"
#include "scenes/machine/video/custom_ui_logic.hpp"
#include "scenes/machine/video/scatter_frames.hpp"
#include "services/sound/sound.hpp"

namespace slots {

/// Shows boats being launched, sailing and sinking, and the chests that they open.
class BoatLogic final : public CustomUiLogic {
public:
    explicit BoatLogic(VideoParts& parts);
    ~BoatLogic() override;

    void endOfEnterScene() override;
    void removeRectangles() override;
    void customUIOnSpin() override;
    void dialogsEnd() override;
    void endOfFreeSpins() override;

private:
    // The current spin must carry boat data, as value() on an empty optional throws.
    const video::BoatSpin& spin() const { return parts_.show.features().boats.value(); }
    void step(std::string_view function) const;

    void queuePair();
    void queueAttacks();
    void queueCompassesAndLines();

    void highlightCompasses();
    stage::Task framePair();
    stage::Task launchBoats();
    stage::Task sink(video::Sailor sailor);
    stage::Task openChests();
    stage::Task openChest(video::Chest chest, Millis delay);
    void raiseLabel(const video::Chest& chest, Point from);
    /// Plays the cell as that symbol; completes when it has reached that frame.
    stage::Handle playUpTo(ReelSymbol& cell, int symbol, int frame);

    VideoParts& parts_;
    // Declared before symbolAnimation_, which keeps a reference to it, so that it is built earlier
    // and destroyed later.
    Fleet fleet_;
    BoatSymbolAnimation symbolAnimation_;
    ScatterFrames frames_;
    // Kept so that removeRectangles can cancel a compass show that is still running.
    stage::Handle compassTimer_;
    stage::ImageSheet labelFont_;
    SoundPtr dravelCustomDeathSound_;
    SoundPtr chestOpenSound_;
};

}  // namespace slots
