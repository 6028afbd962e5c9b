#pragma once

#include "base/random.hpp"

namespace slots {

inline constexpr int DIE_FACES = 6;

/// The faces on which the dice of the "corsair" super bonus stop.
struct DiceDuel {
    int userBrickValue = 0;
    int dealerBrickValue = 0;
};

/// Faces that fit a decided result: they never tie, and the player's is the higher exactly when he has won.
inline DiceDuel fitDiceDuel(bool won, Random& random) {
    const int user = won ? random.between(2, DIE_FACES) : random.between(1, DIE_FACES - 1);
    return {user, won ? random.between(1, user - 1) : random.between(user + 1, DIE_FACES)};
}

}  // namespace slots
