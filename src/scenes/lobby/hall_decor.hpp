#pragma once

#include <array>
#include <list>

#include "scenes/lobby/lobby_page.hpp"
#include "widgets/random_delay_sprite_animation.hpp"

namespace slots::lobby {

/// What moves in the hall by itself: the jackpot board, the signs, their sparkles and the searchlights.
class HallDecor {
public:
    explicit HallDecor(LobbyPage& page);

    void enter();

private:
    void addJackpotBoard();
    void addSign(const SymbolSequence& sequence, Point at, double scale, Millis minDelay, Millis maxDelay);
    void createShineSprite(int kind, Point at);
    /// Gives both searchlights one new colour, and returns one new angle for them.
    double pickSearchlightLook();
    stage::Task animateSearchlights();

    LobbyPage& page_;
    Screen& screen_;
    stage::Scope scope_;
    std::list<RandomDelaySpriteAnimation> spriteAnimations_;
    std::array<stage::SpritePtr, 2> searchlights_;
};

}  // namespace slots::lobby
