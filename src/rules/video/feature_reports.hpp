#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/credits.hpp"
#include "rules/payout_result.hpp"

// What the features did on one spin. It is all decided before the reels move; a scene only shows it.

namespace slots::video {

/// A book machine's trigger, or one of its free spins.
struct BookSpin {
    int chosenElement = 0;
    /// The first entries of `payouts` are ordinary wins, the rest those of the expanded symbol.
    int standardPayouts = 0;
    int specialPayouts = 0;
    /// Empty unless the symbol pays.
    ReelSet expandedReels{};
};

/// The dragons' wheel of numbers. Clockwise from the top its eight segments hold numbers 1 and 2, stack 1,
/// numbers 3 to 5, stack 2 and number 6, with three star positions each.
struct NumberWheel {
    static constexpr int POSITIONS = 24;

    std::array<int, 6> numbers{};
    /// 1 or 2 crystals (or locks) each.
    std::array<int, 2> stacks{};
    /// The star's last position: 3, 6, ... 21. Never 24, so the sixth number never pays.
    int wheelStop = 3;

    /// In total bets; 0 on a stack.
    int prize() const;
    /// 0 on a number.
    int lives() const;
};

/// How a dragon machine's spin ends for the keeper, after the scatters and the wheel.
enum class KeeperTurn {
    /// The spin that starts the feature.
    Opens,
    /// Present and unharmed: the free spin is given back.
    Holds,
    /// The free spin is given back, and a life is lost.
    LosesLife,
    /// The same, and it was the last life.
    Leaves,
    /// Still gone.
    Absent,
    /// Gone, and brought back by this spin's scatters.
    Returns,
    /// Gone for long enough: the free spins are over.
    Ends,
};

/// A dragon machine's trigger, or one of its free spins. The lives are given after each step, in show order.
struct DragonSpin {
    int livesBefore = 0;
    int livesAfterScatters = 0;
    int livesAfterWheel = 0;
    int lifeCount = 0;
    /// Every cell of reel 3 with this symbol is marked.
    std::optional<int> markedSymbol{};
    std::optional<NumberWheel> wheel{};
    KeeperTurn turn = KeeperTurn::Opens;

    bool keeperWasPresent() const { return livesBefore > 0; }
};

struct Sailor {
    /// Tells the boats of one visit apart.
    int id = 0;
    int myRow = 0;
    /// 1 at launch; 6 as it leaves the reels.
    int myColumn = 1;

    bool operator==(const Sailor&) const = default;
};

struct Chest {
    int row = 0;
    int column = 0;
    /// In total bets.
    int multiplier = 0;

    bool operator==(const Chest&) const = default;
};

/// Any spin of the boat machine. Boats are listed in launch order.
struct BoatSpin {
    /// The boats that moved one reel right as the spin began, in their new places.
    std::vector<Sailor> moved{};
    /// A launcher and a harbour landed together: free spins start or are extended.
    bool pair = false;
    std::vector<Sailor> sunk{};
    std::vector<Sailor> launched{};
    /// The chests that pay, reel by reel and top to bottom.
    std::vector<Chest> chests{};
    /// Part of the spin's `totalPayout`.
    Credits chestPay{};
};

/// Where the run of free spins stands once this spin's show is over.
struct FreeSpinsProgress {
    /// This spin's place in the run, from 1; 0 for a paid spin.
    int freeSpinIdx = 0;
    /// Includes the spins won, given back or cancelled by this spin.
    int freeSpinsLeft = 0;
    /// Won in the run so far, bonus payouts included. Only the boat machine counts the starting spin.
    Credits freeSpinWinnings{};

    bool isFreeSpin() const { return freeSpinIdx > 0; }
    bool startsRun() const { return !isFreeSpin() && freeSpinsLeft > 0; }
    bool endsRun() const { return isFreeSpin() && freeSpinsLeft == 0; }
};

/// What a video spin tells beyond its grid and its payout.
struct FeatureReport {
    FreeSpinsProgress freeSpins{};
    /// What the line and scatter wins were multiplied by; 1 on a paid spin.
    int freeSpinMultiplier = 1;
    std::optional<BookSpin> book{};
    std::optional<DragonSpin> dragon{};
    std::optional<BoatSpin> boats{};
};

}  // namespace slots::video
