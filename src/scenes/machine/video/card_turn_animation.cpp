/*
 * Turns a card over and back by squeezing its horizontal scale, with an image of the back laid
 * over the face. `animateStill` starts a turn, `windDown` lets a running one finish, and `reset`
 * breaks it off and removes the back. They share one `Card` per symbol, made at its first turn.
 */
#include "scenes/machine/video/card_turn_animation.hpp"

#include <cmath>

#include "stage/sprite.hpp"

namespace slots {
namespace {

constexpr Millis QUARTER_TIME = 300ms;
// So thin that the back can appear or vanish unnoticed.
constexpr double EDGE_ON = 0.001;

}  // namespace

CardTurnAnimation::CardTurnAnimation(VideoParts& parts)
    : SymbolWinAnimation(parts), quarterTime_(parts.testSpins() ? Millis{} : QUARTER_TIME) {}

void CardTurnAnimation::animateStill(ReelSymbol& symbol, Millis /*time*/) {
    Card& card = cardOf(symbol);
    // A call during a turn changes nothing.
    if (!card.turn.isActive()) card.turn = parts_.scope.run(flip(symbol.sprite(), &card));
}

stage::Handle CardTurnAnimation::windDown(ReelSymbol& symbol) {
    const auto found = cards_.find(&symbol);
    if (found == cards_.end() || !found->second.turn.isActive()) return SymbolWinAnimation::windDown(symbol);
    // The lambda holds its own handle, so it does not depend on the card's entry.
    return waits_.until([turn = found->second.turn] { return !turn.isActive(); });
}

void CardTurnAnimation::reset(ReelSymbol& symbol) {
    SymbolWinAnimation::reset(symbol);
    // The extracted node keeps the card alive until `flip`, which holds a pointer to it, is
    // cancelled.
    const auto turned = cards_.extract(&symbol);
    if (!turned) return;
    const Card& card = turned.mapped();
    card.turn.cancel();
    card.quarter.cancel();
    card.symbolBack->removeSelf();
    // A turn that was cut short may have left the face thin or mirrored.
    symbol.sprite()->xScale = card.xScaleRef;
}

CardTurnAnimation::Card& CardTurnAnimation::cardOf(ReelSymbol& symbol) {
    Card& card = cards_[&symbol];
    if (card.symbolBack) return card;
    const stage::Sprite& face = *symbol.sprite();
    // Taken before the first turn, while the scale is still at rest.
    card.xScaleRef = face.xScale;
    card.symbolBack = face.parent()->addImage(parts_.imageSheet.frame("rubashka"), face.position(),
                                              {face.width(), face.height()});
    card.symbolBack->name = "symbolBack";
    card.symbolBack->yScale = face.yScale;
    card.symbolBack->isVisible = false;
    return card;
}

// Four quarters of 300 ms, 1200 ms in all; the back shows during the middle two.
stage::Task CardTurnAnimation::flip(stage::SpritePtr face, Card* card) {
    co_await turnTo(face, *card, EDGE_ON, stage::Easing::inExpo);
    card->symbolBack->isVisible = true;
    co_await turnTo(face, *card, -card->xScaleRef, stage::Easing::outExpo);
    co_await turnTo(face, *card, EDGE_ON, stage::Easing::inExpo);
    card->symbolBack->isVisible = false;
    co_await turnTo(face, *card, card->xScaleRef, stage::Easing::outExpo);
    // A pending stop checks for itself once the turn is over.
    if (!stopPending()) parts_.screen.print("SYMBOL ANIMATION:Checking all Symbols are stopped");
}

stage::Handle CardTurnAnimation::turnTo(const stage::SpritePtr& face, Card& card, double xScale,
                                        stage::Easing easing) {
    const auto apply = [face, back = card.symbolBack, from = face->xScale, xScale](double progress) {
        // The back follows even while hidden, so it has the right width when it appears.
        face->xScale = back->xScale = std::lerp(from, xScale, progress);
    };
    card.quarter = parts_.scope.animate(quarterTime_, apply, {.easing = easing});
    return card.quarter;
}

}  // namespace slots
