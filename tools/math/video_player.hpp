/*
 * Simulates one paid round on a video machine: a paid spin at the largest number of lines, then
 * free spins until none are left, their wins added up.
 */
#pragma once

#include <span>

#include "math/simulation.hpp"
#include "rules/video/forced_draws.hpp"
#include "rules/video/video_game.hpp"

namespace slots::math {

/// Plays a video machine on all its lines.
class VideoPlayer : public SimulatedPlayer {
public:
    VideoPlayer(const video::VideoMachineParams& machine, std::span<const PayLine> lines, Random& random)
        : stake_{.amountOfLines = machine.maxAmountOfLines}, game_(machine, lines, random, nothingForced_) {}

    Credits totalBet() const override { return stake_.totalBet(); }

    Round playRound() override {
        // Braced initialisers run left to right, so the paid spin is over before its free spins
        // are counted.
        Round round{.win = game_.playPaidSpin(stake_).creditsWon(), .feature = game_.freeSpinsLeft() > 0};
        while (game_.freeSpinsLeft() > 0) round.win += game_.playFreeSpin().creditsWon();
        return round;
    }

private:
    video::Stake stake_;
    // Members are built in declaration order, so this stays above the game, whose constructor
    // takes it.
    video::ForcedDraws nothingForced_;
    video::VideoGame game_;
};

}  // namespace slots::math
