#pragma once

#include <array>

#include "base/random.hpp"
#include "rules/video/feature_reports.hpp"
#include "rules/video/machine_params.hpp"

namespace slots::video {

struct ForcedDraws;

/// The keeper of the dragon machines. While it has lives every free spin is given back and may start the
/// wheel of numbers; once it has left, the free spins end within three spins.
class DragonFeature {
public:
    static constexpr int MAX_LIVES = 4;
    static constexpr int LONGEST_ABSENCE = 3;
    static constexpr int MARKED_REEL = 3;
    /// A mark on this row starts the wheel.
    static constexpr int WHEEL_ROW = 2;
    static constexpr std::array WHEEL_NUMBERS{3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50};

    DragonFeature(DragonParams params, Random& random, ForcedDraws& forced);

    /// The paid spin that starts the free spins.
    DragonSpin open(int scatters);
    DragonSpin playFreeSpin(const Matrix& matrix, int scatters);

    /// The count of free spins after the keeper's turn.
    static int freeSpinsLeftAfter(KeeperTurn turn, int freeSpinsLeft);

private:
    int addLives(int lives);
    void drawCountdown();
    NumberWheel drawWheel();
    KeeperTurn guard();
    KeeperTurn stayAway();

    DragonParams params_;
    Random& random_;
    ForcedDraws& forced_;
    int lifeCount_ = 0;
    int countdown_ = 0;
    int countdownSpins_ = 0;
    /// While the keeper is gone: the value of `countdownSpins_` that ends the free spins.
    int endSpin_ = 0;
};

}  // namespace slots::video
