#pragma once

#include <optional>
#include <vector>

#include "rules/video/pay_table.hpp"
#include "rules/video/shuffle_service.hpp"

namespace slots::video {

/// The fewest scatters that start free spins.
inline constexpr int TRIGGER_SCATTERS = 3;

/// `ZevazIzori` adds the lucky spin, bonus payouts and a scatter table of the free spins' own.
enum class SpinServiceKind { Vizezede, ZevazIzori };

struct Substitution {
    int drawn = 0;
    int shown = 0;
};

struct RandomFreeSpinMultiplierConfig {
    std::vector<double> probabilities{};
    std::vector<int> multipliers{};
};

struct BookParams {
    /// By symbol id: its chance of becoming the expanding symbol.
    std::vector<double> bookSymbolProbabilities{};
};

struct DragonParams {
    /// Drawn on every free spin: 1 to 3 mark that row of reel 3, and 2 also starts the wheel.
    std::vector<double> bonusElementProbabilities{};
    ByCount livesOnScatter{};
};

/// Everything that decides what a video machine draws and pays.
struct VideoMachineParams {
    PayTable payTable{};
    SpinServiceKind spinService = SpinServiceKind::Vizezede;
    int maxAmountOfLines = 1;
    int wildMultiplier = 1;

    std::vector<double> symbolProbabilities{};
    /// Empty when free spins draw from the ordinary list.
    std::vector<double> symbolProbabilitiesDuringFreeSpins{};
    DrawSettings draw{};
    /// The chance that a winning grid is drawn again, once.
    std::optional<double> respinChance{};

    /// Read from three scatters up.
    ByCount freeSpinsOnScatter{};
    /// Replaces it during free spins, from one scatter up.
    std::optional<ByCount> freeSpinsOnScatterDuringFreeSpins{};
    int freeSpinMultiplier = 1;
    /// Applied to the grid of every free spin before it is paid and shown.
    std::vector<Substitution> freeSpinSubstitutions{};

    /// Draws a new `freeSpinMultiplier` for every free spin.
    std::optional<RandomFreeSpinMultiplierConfig> randomFreeSpinMultiplierConfig{};
    std::optional<BookParams> book{};
    std::optional<DragonParams> dragon{};
    bool boats = false;
};

}  // namespace slots::video
