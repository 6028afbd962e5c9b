/*
 * Picks the symbol animation and the feature logic for a machine from its video settings. Each
 * call makes a new object that the caller owns and that is built on the given parts.
 */
#include "scenes/machine/video/machine_modules.hpp"

#include "scenes/machine/features/boat_logic.hpp"
#include "scenes/machine/features/book_logic.hpp"
#include "scenes/machine/features/dragon_logic.hpp"
#include "scenes/machine/features/multiplier_logic.hpp"
#include "scenes/machine/video/card_turn_animation.hpp"
#include "scenes/machine/video/scatter_show.hpp"

namespace slots {

std::unique_ptr<SymbolAnimation> makeSymbolAnimation(VideoParts& parts) {
    if (parts.machine.video.symbolAnimation.style == VideoSymbolAnimation::Style::CardTurn)
        return std::make_unique<CardTurnAnimation>(parts);
    return std::make_unique<SymbolWinAnimation>(parts);
}

// The family is tested before the scatter settings, so a Book machine that also has a scatter
// presentation gets BookLogic alone. Without either, the plain base class stands in, so callers
// can use its hooks and flags without a special case.
std::unique_ptr<CustomUiLogic> makeCustomUiLogic(VideoParts& parts) {
    const VideoPresentation& video = parts.machine.video;
    if (video.feature == FeatureFamily::Book) return std::make_unique<BookLogic>(parts);
    if (video.feature == FeatureFamily::Dragon) return std::make_unique<DragonLogic>(parts);
    if (video.feature == FeatureFamily::Multiplier) return std::make_unique<MultiplierLogic>(parts);
    if (video.feature == FeatureFamily::Boats) return std::make_unique<BoatLogic>(parts);
    if (video.scatter) return std::make_unique<ScatterShow>(parts, *video.scatter);
    return std::make_unique<CustomUiLogic>();
}

}  // namespace slots
