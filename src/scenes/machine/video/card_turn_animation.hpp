/*
 * Win animation that turns cards, with each symbol's turn kept in a map from first use until
 * `reset`.
 */
#pragma once

#include <map>

#include "scenes/machine/video/symbol_win_animation.hpp"

namespace slots {

/// Turns winning cards over and back, where other machines pulse their symbols.
class CardTurnAnimation : public SymbolWinAnimation {
public:
    explicit CardTurnAnimation(VideoParts& parts);

private:
    struct Card {
        // Null marks a new entry that `cardOf` still has to fill.
        stage::ImagePtr symbolBack;
        double xScaleRef = 1;
        stage::Handle turn{};
        stage::Handle quarter{};
    };

    void animateStill(ReelSymbol& symbol, Millis time) override;
    stage::Handle windDown(ReelSymbol& symbol) override;
    void reset(ReelSymbol& symbol) override;

    Card& cardOf(ReelSymbol& symbol);
    stage::Task flip(stage::SpritePtr face, Card* card);
    stage::Handle turnTo(const stage::SpritePtr& face, Card& card, double xScale, stage::Easing easing);

    const Millis quarterTime_;
    // Map nodes stay in place when others are added, so the pointer that `flip` holds remains
    // good.
    std::map<const ReelSymbol*, Card> cards_;
};

}  // namespace slots
