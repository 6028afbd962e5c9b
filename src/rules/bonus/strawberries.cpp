#include "rules/bonus/strawberries.hpp"

#include <algorithm>

#include "rules/probability.hpp"

namespace slots::strawberries {

int payForBoardId(int boardId) {
    constexpr std::array PAYS{100, 0, 70, 50, 20, 10, 5, 2};
    return boardId >= 1 && boardId <= std::ssize(PAYS) ? PAYS.at(boardId - 1) : 0;
}

int boardIdOf(int element) {
    return element == EXIT_ELEMENT ? EXIT_BOARD_ID : std::max(element - 1, 1);
}

int tilePositionOf(int element) {
    const int position = std::max(element - 1, 1);
    return position <= 2 ? position + 1 : position;
}

std::vector<StrawberriesSpinRecord> getBonusGameResultsForStrawberries(
    const StrawberriesConfiguration& configuration, const BonusGameRequest& request, Random& random) {
    std::vector<StrawberriesSpinRecord> spins;
    std::vector<double> running = configuration.probabilitiesForRunningElement;
    for (int lives = request.bonusSymbols - 2; lives > 0;) {
        StrawberriesSpinRecord& spin = spins.emplace_back();
        spin.livesCountBeforeThisSpin = lives;
        for (int& reel : spin.reels)
            reel = getRandomDiscreteValue(random, configuration.probabilitiesForElementsOnReels);
        spin.symbol = getRandomDiscreteValue(random, running);
        if (const auto matches = std::ranges::count(spin.reels, spin.symbol); matches > 0)
            spin.win = request.totalBet * configuration.payoutsForElements.at(spin.symbol - 1) * matches;

        running = redistributeProbabilities(running, EXIT_ELEMENT,
                                            configuration.probabilityOfExitIncreasesEverySpinBy);
        if (spin.symbol == EXIT_ELEMENT) --lives;
    }
    return spins;
}

BoardSpin toBoardSpin(const StrawberriesSpinRecord& record, Credits totalBet) {
    BoardSpin spin{.boardId = boardIdOf(record.symbol),
                   .livesCountBeforeThisSpin = record.livesCountBeforeThisSpin};
    std::ranges::transform(record.reels, spin.tilePositions.begin(), tilePositionOf);
    if (spin.isExit() || record.win <= 0) return spin;

    spin.winPerReel = totalBet * payForBoardId(spin.boardId);
    for (int reel = 1; reel <= std::ssize(spin.tilePositions); ++reel)
        if (spin.tilePositions.at(reel - 1) == spin.boardId) spin.winningReels.push_back(reel);
    return spin;
}

BonusGameResult resultOf(std::span<const StrawberriesSpinRecord> spins, Credits totalBet) {
    Credits totalWin;
    for (const StrawberriesSpinRecord& record : spins) {
        const BoardSpin spin = toBoardSpin(record, totalBet);
        totalWin += spin.winPerReel * std::ssize(spin.winningReels);
    }
    return {.totalBet = totalBet, .totalWin = totalWin};
}

}  // namespace slots::strawberries
