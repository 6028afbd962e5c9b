/*
 * Runs the keeper through a series of free spins. `open` resets the lives and draws a countdown;
 * each later spin may mark a symbol and turn the wheel, then adds lives and plays the keeper's
 * turn. Whether it guards or stays away depends on its presence before the spin, so lives won
 * during an absence show as a return. The resulting turn decides how the count of free spins
 * changes.
 */
#include "rules/video/dragon_feature.hpp"

#include <algorithm>
#include <utility>

#include "rules/probability.hpp"
#include "rules/video/forced_draws.hpp"

namespace slots::video {
namespace {

constexpr int LONGEST_COUNTDOWN = 10;
constexpr std::array WHEEL_STOPS{3, 6, 9, 12, 15, 18, 21};

}  // namespace

// Stops 9 and 21 give lives instead, so a drawn stop yields either a prize or lives, and the other
// method returns 0.
int NumberWheel::prize() const {
    switch (wheelStop) {
        case 3: return numbers[0];
        case 6: return numbers[1];
        case 12: return numbers[2];
        case 15: return numbers[3];
        case 18: return numbers[4];
        default: return 0;
    }
}

int NumberWheel::lives() const {
    switch (wheelStop) {
        case 9: return stacks[0];
        case 21: return stacks[1];
        default: return 0;
    }
}

DragonFeature::DragonFeature(DragonParams params, Random& random, ForcedDraws& forced)
    : params_(std::move(params)), random_(random), forced_(forced) {}

DragonSpin DragonFeature::open(int scatters) {
    lifeCount_ = 0;
    const int lives = addLives(forCount(params_.livesOnScatter, std::min(scatters, REELS)));
    drawCountdown();
    return {.livesAfterScatters = lives, .livesAfterWheel = lives, .lifeCount = lives};
}

DragonSpin DragonFeature::playFreeSpin(const Matrix& matrix, int scatters) {
    DragonSpin spin{.livesBefore = lifeCount_};
    // Drawn on each free spin, even with the keeper away; an index above 3 marks no symbol.
    const int index = forced_.bonusIndex.takeOr(
        [this] { return getRandomElement(random_, params_.bonusElementProbabilities); });
    if (spin.keeperWasPresent() && index <= ROWS) {
        spin.markedSymbol = matrix.getElement(index, MARKED_REEL);
        if (index == WHEEL_ROW) spin.wheel = forced_.wheel.takeOr([this] { return drawWheel(); });
    }
    spin.livesAfterScatters = addLives(forCount(params_.livesOnScatter, std::min(scatters, REELS)));
    spin.livesAfterWheel = addLives(spin.wheel ? spin.wheel->lives() : 0);
    spin.turn = spin.keeperWasPresent() ? guard() : stayAway();
    spin.lifeCount = lifeCount_;
    return spin;
}

int DragonFeature::freeSpinsLeftAfter(KeeperTurn turn, int freeSpinsLeft) {
    switch (turn) {
        case KeeperTurn::Holds:
        case KeeperTurn::LosesLife:
        // Gives back the spin just played, even on the turn in which the keeper leaves.
        case KeeperTurn::Leaves: return freeSpinsLeft + 1;
        case KeeperTurn::Ends: return 0;
        default: return freeSpinsLeft;
    }
}

int DragonFeature::addLives(int lives) {
    // Returns the new total, not the lives added: 3 lives plus 2 give 4.
    return lifeCount_ = std::min(lifeCount_ + lives, MAX_LIVES);
}

void DragonFeature::drawCountdown() {
    countdownSpins_ = 0;
    countdown_ = forced_.countdown.takeOr([this] { return random_.between(1, LONGEST_COUNTDOWN); });
}

NumberWheel DragonFeature::drawWheel() {
    NumberWheel wheel;
    for (int& stack : wheel.stacks) stack = random_.between(1, 2);
    for (int& number : wheel.numbers) number = random_.pick(WHEEL_NUMBERS);
    wheel.wheelStop = random_.pick(WHEEL_STOPS);
    return wheel;
}

// From a count of 0, a countdown of 3 holds for three spins; the fourth costs a life and draws a
// new countdown.
KeeperTurn DragonFeature::guard() {
    // The count goes on while the keeper is away, so after a return it can be past the countdown.
    if (countdownSpins_++ < countdown_) return KeeperTurn::Holds;
    // Also sets the count back to 0, from which an absence starting now is measured.
    drawCountdown();
    if (--lifeCount_ > 0) return KeeperTurn::LosesLife;
    endSpin_ = forced_.endSpin.takeOr([this] { return random_.between(1, LONGEST_ABSENCE); });
    return KeeperTurn::Leaves;
}

KeeperTurn DragonFeature::stayAway() {
    ++countdownSpins_;
    if (lifeCount_ > 0) return KeeperTurn::Returns;
    // With `endSpin_` at 2, the first spin away is `Absent` and the second `Ends`.
    return countdownSpins_ >= endSpin_ ? KeeperTurn::Ends : KeeperTurn::Absent;
}

}  // namespace slots::video
