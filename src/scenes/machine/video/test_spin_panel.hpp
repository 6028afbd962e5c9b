#pragma once

#include <string>
#include <vector>

#include "base/credits.hpp"
#include "stage/fwd.hpp"

namespace slots {

class Screen;
struct PayoutResult;

struct TestSpinStatistics {
    std::int64_t totalNormalSpins = 0;
    std::int64_t totalFreeSpins = 0;
    Credits standardWinnings{};
    Credits freeSpinWinnings{};
    Credits totalSpent{};
};

/// Under `TEST_SPINS`: what the spins since the last entry of the scene have cost and paid.
class TestSpinPanel {
public:
    /// `withDoubleGame` adds an estimate for a player who gambles in the classic double game.
    TestSpinPanel(Screen& screen, stage::Group& parent, bool withDoubleGame);
    TestSpinPanel(const TestSpinPanel&) = delete;
    TestSpinPanel& operator=(const TestSpinPanel&) = delete;
    ~TestSpinPanel();

    void countNormalSpin(const PayoutResult& payout, Credits totalBet);
    void countFreeSpin(const PayoutResult& payout);

private:
    struct Line {
        double offset;
        std::string text;
    };

    std::vector<Line> lines() const;
    void updateTestFigures();

    bool withDoubleGame_;
    TestSpinStatistics test_;
    stage::GroupPtr testTextGroup_;
    std::vector<stage::TextPtr> testTexts_;
};

}  // namespace slots
