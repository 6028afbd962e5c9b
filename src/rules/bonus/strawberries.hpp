#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/random.hpp"
#include "rules/bonus/bonus_game_configuration.hpp"
#include "rules/bonus/bonus_game_outcome.hpp"
#include "rules/bonus/bonus_game_result.hpp"

/// The bonus game of "strawberries": a light runs round a board while three mini reels spin.
namespace slots::strawberries {

inline constexpr int EXIT_ELEMENT = 11;
inline constexpr int EXIT_BOARD_ID = -1;

/// The board ids of the ring's cells, clockwise from the top left corner.
inline constexpr std::array BOARD{-1, 4, 7, 5, 8, 6, 3, -1, 8, 7, 5, 6, 8,
                                  -1, 4, 7, 8, 6, 7, 1, -1, 8, 7, 5, 6, 8};

/// The total bets that a cell pays for each reel that matches it; 0 for the exit and for ids without a cell.
int payForBoardId(int boardId);

/// The board id on which the light stops for a target element.
int boardIdOf(int element);
/// The tile position that a mini reel shows for an element. It is never 1, so the "x100" cell cannot be won.
int tilePositionOf(int element);

/// A spin as the board shows and pays it.
struct BoardSpin {
    int boardId = EXIT_BOARD_ID;
    std::array<int, 3> tilePositions{};
    int livesCountBeforeThisSpin = 1;
    /// The reels (from 1) that match the target; each pays `winPerReel`.
    std::vector<int> winningReels{};
    Credits winPerReel{};

    bool isExit() const { return boardId == EXIT_BOARD_ID; }
};

/// Spins until the lives are gone: one life for three bonus symbols, and one more for each further symbol.
std::vector<StrawberriesSpinRecord> getBonusGameResultsForStrawberries(
    const StrawberriesConfiguration& configuration, const BonusGameRequest& request, Random& random);

BoardSpin toBoardSpin(const StrawberriesSpinRecord& record, Credits totalBet);

/// What the board pays for all the spins.
BonusGameResult resultOf(std::span<const StrawberriesSpinRecord> spins, Credits totalBet);

}  // namespace slots::strawberries
