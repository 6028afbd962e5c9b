/*
 * Adds up spins, stakes and payouts and shows them as a column of text on a grey backing. Each
 * count method changes the totals and then rewrites the texts from `lines()`, which the
 * constructor also uses to create them. Texts and lines are matched by position alone, so the
 * number and order of lines must stay the same for the panel's lifetime; they depend only on
 * `withDoubleGame_`, which is set at construction.
 */
#include "scenes/machine/video/test_spin_panel.hpp"

#include <cmath>

#include "base/layout.hpp"
#include "rules/payout_result.hpp"
#include "stage/shapes.hpp"
#include "stage/stage.hpp"
#include "stage/text.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr double FONT_SIZE = 10;
constexpr double DOUBLE_GAME_FACTOR = 1.13;

// Rounds down to a whole percent: 1 of 3 gives 33. A `whole` of zero, as before the first paid
// spin, gives 0 rather than a division by zero.
std::int64_t percent(double part, double whole) {
    return whole > 0 ? static_cast<std::int64_t>(std::floor(100 * (part / whole))) : 0;
}

}  // namespace

TestSpinPanel::TestSpinPanel(Screen& screen, stage::Group& parent, bool withDoubleGame)
    : withDoubleGame_(withDoubleGame),
      testTextGroup_(parent.addGroup({screen.app.stage.visibleBounds().xMin, 0.1 * CH})) {
    testTextGroup_->isTouchable = false;
    // The backing ends 16 below the offset of the last line: 132 + 16 = 148, or 156 + 16 = 172
    // with the double game line.
    testTextGroup_->addRect(Box::at({}, {withDoubleGame ? 230.0 : 200.0, lines().back().offset + 16}),
                            Color::grey(0, 0.65));
    for (const Line& line : lines()) {
        testTexts_.push_back(
            testTextGroup_->addText(screen.app.stage, line.text, {0, line.offset}, {.size = FONT_SIZE}));
        testTexts_.back()->setAnchor(0, 0);
    }
}

TestSpinPanel::~TestSpinPanel() {
    testTextGroup_->removeSelf();
}

void TestSpinPanel::countNormalSpin(const PayoutResult& payout, Credits totalBet) {
    ++test_.totalNormalSpins;
    test_.standardWinnings += payout.totalPayout;
    test_.totalSpent += totalBet;
    updateTestFigures();
}

// Leaves `totalSpent` alone, so a free spin can raise the payback figures but adds no cost.
void TestSpinPanel::countFreeSpin(const PayoutResult& payout) {
    ++test_.totalFreeSpins;
    test_.freeSpinWinnings += payout.totalPayout + payout.bonusPayout.value_or(0);
    updateTestFigures();
}

std::vector<TestSpinPanel::Line> TestSpinPanel::lines() const {
    const auto line = [](double offset, std::string_view label, std::int64_t value) {
        return Line{offset, fmt::format("{}: {}", label, value)};
    };
    // Offsets step by 12 within a block; the larger jumps, such as 24 to 48, leave the gaps
    // between blocks.
    const std::int64_t spins = test_.totalFreeSpins + test_.totalNormalSpins;
    const Credits winnings = test_.freeSpinWinnings + test_.standardWinnings;
    const double spent = test_.totalSpent.toDouble();
    std::vector<Line> all{
        line(0, "TOTAL SPINS", spins),
        line(12, "NORMAL SPINS", test_.totalNormalSpins),
        line(24, "FREE SPINS", test_.totalFreeSpins),
        line(48, "TOTAL SPENT", test_.totalSpent.value()),
        line(60, "TOTAL WINNINGS", winnings.value()),
        line(72, "PAYBACK %", percent(winnings.toDouble(), spent)),
        line(108, "STD PAYOUTS", test_.standardWinnings.value()),
        line(120, "FREE SPIN PAYOUTS", test_.freeSpinWinnings.value()),
        line(132, "FREE SPINS AS % OF TOTAL SPINS",
             percent(static_cast<double>(test_.totalFreeSpins), static_cast<double>(spins))),
    };
    if (withDoubleGame_) {
        // Only the standard winnings are multiplied. With 100 of them, 50 from free spins and 200
        // spent, this is 50 + 113 = 163, shown as 81 %.
        const double gambled =
            test_.freeSpinWinnings.toDouble() + test_.standardWinnings.toDouble() * DOUBLE_GAME_FACTOR;
        all.push_back(line(156, "PAYBACK % WITH TARVIK DOUBLE GAME", percent(gambled, spent)));
    }
    return all;
}

void TestSpinPanel::updateTestFigures() {
    auto text = testTexts_.begin();
    for (Line& line : lines()) (*text++)->setText(std::move(line.text));
}

}  // namespace slots
