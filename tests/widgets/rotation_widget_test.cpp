/*
 * Starts a second spin during the first and checks that just one angle is reported.
 */
#include "widgets/rotation_widget.hpp"

#include <gmock/gmock.h>

#include "support/bare_game.hpp"

namespace slots {
namespace {

using RotationWidgetTest = BareGameTest;

TEST_F(RotationWidgetTest, ReportsOnlyTheSpinThatEndsAndThenRests) {
    start();
    const stage::GroupPtr disc = view().addGroup();
    std::vector<double> reported;
    RotationWidget widget(screen().scene().scope, app().random, disc,
                          [&](double angle) { reported.push_back(angle); });

    widget.start(std::array{1.0, 0.0, 0.0});
    run(3s);
    widget.start(std::array{0.0, 0.0, 1.0});
    EXPECT_LT(disc->rotation, 360);
    run(20s);
    // The accepted range is 66 to 67.5, with a little slack for rounding. The disc must also stand
    // at the reported angle, without extra full turns.
    EXPECT_THAT(reported, testing::ElementsAre(testing::DoubleNear(66.75, 0.7501)));
    EXPECT_NEAR(disc->rotation, reported.at(0), 1e-4);
}

}  // namespace
}  // namespace slots
