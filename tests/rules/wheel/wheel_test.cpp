/*
 * Runs the wheel's motion frame by frame until it rests, then checks what the service reads from
 * the resting angle. The draw happens inside the motion, so the helpers steer it through the odds
 * and return the frame count with the truncated angle. Angles go to the service, which turns them
 * into a sector, a prize and the offset of the inner mask. The last test joins both halves and
 * measures how often a prize comes up.
 */
#include <gtest/gtest.h>

#include "base/random.hpp"
#include "rules/wheel/angles.hpp"
#include "rules/wheel/wheel_motion.hpp"
#include "rules/wheel/wheel_service.hpp"

namespace slots {
namespace {

// `reported` is the truncated resting angle, the form handed to the service.
struct Spin {
    int frames = 0;
    double reported = 0;
};

Spin spin(double from, std::span<const double> odds, Random& random) {
    WheelMotion motion({}, from, odds);
    int frames = 0;
    for (; motion.isMoving(); ++frames) motion.advance(random);
    return {frames, truncatedAngle(motion.rotation())};
}

// Puts the whole probability on one prize so that the draw has a single possible result. The index
// counts from 1, and at() throws for one outside the wheel.
Spin spinTo(double from, int index) {
    std::array<double, WHEEL_PRIZES> odds{};
    odds.at(index - 1) = 1;
    Random random(1);
    return spin(from, odds, random);
}

/// Prize k pays k credits and k clovers.
WheelConfig numberedWheel() {
    WheelConfig config{.sectorPayouts = {}, .moneyMultiplierForStatus = {{1, 10, 100, 1000}}};
    // Bronze multiplies by 1 and Gold by 100, so a payout reveals its key.
    for (int key = 1; key <= WHEEL_PRIZES; ++key) config.sectorPayouts.push_back({key, {Charm::Type0, key}});
    return config;
}

TEST(WheelMotion, LastsAnExactNumberOfFrames) {
    // Each further sector of 22.5 degrees takes 15 more frames, 1.5 degrees a frame: 302 + 2 * 15
    // = 332 and 302 + 7 * 15 = 407.
    for (const auto& [index, frames] : {std::pair{1, 302}, {3, 332}, {8, 407}}) {
        const Spin result = spinTo(0, index);
        EXPECT_EQ(result.frames, frames);
        EXPECT_DOUBLE_EQ(result.reported, 22.5 * index);
    }
    EXPECT_EQ(spinTo(359.9, 1).frames, 302);
    EXPECT_NEAR(spinTo(-0.1, 1).reported, 22.4, 2e-4);
}

TEST(WheelMotion, StopsJustShortOfTheDrawnSectorFromAnyAngle) {
    const WheelConfig config = numberedWheel();
    const WheelService wheel(config, WheelKind::classic);
    // Starts run from -370 to about 736 degrees, covering negative angles and more than a full
    // turn. ASSERT stops at the first of 2400 combinations to fail.
    for (int start = -100; start < 200; ++start) {
        for (int index = 1; index <= WHEEL_PRIZES; ++index) {
            const double reported = spinTo(start * 3.7, index).reported;
            const double shortfall = 22.5 * index - reported;
            // The wheel may stop short by up to one frame's turn of 1.5 degrees but must not pass
            // the target.
            ASSERT_TRUE(shortfall >= 0 && shortfall <= 1.5001) << start << " to " << index;
            ASSERT_EQ(wheel.getSectorForRotation(reported), 17 - index);
            // The mask's offset is the angle minus the middle of its sector, here the negative
            // shortfall.
            ASSERT_NEAR(wheel.determineDeltaRotationForInnerWheelMask(reported), -shortfall, 2e-4);
        }
    }
}

TEST(WheelMotion, KnowsWhereItWillRestToTheLastBitFromTheFrameOfTheDraw) {
    Random random(5);
    for (const double from : {0.0, 123.456, 359.9}) {
        WheelMotion motion({}, from, std::array{0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2});
        int frame = 0;
        while (!motion.isDecided()) {
            EXPECT_FALSE(motion.restingRotation());
            motion.advance(random);
            ++frame;
        }
        EXPECT_EQ(frame, 198) << "the first frame of the last phase";
        // The value is asked for before the remaining frames are played and compared without a
        // tolerance, so prediction and motion must round alike.
        const double resting = motion.restingRotation().value();
        while (motion.isMoving()) motion.advance(random);
        EXPECT_EQ(motion.rotation(), resting) << from;
    }
}

TEST(WheelService, FindsTheSectorUnderThePointer) {
    const WheelConfig config = numberedWheel();
    const WheelService wheel(config, WheelKind::classic);
    // Sector numbers fall as the angle grows: 67.5 is three sectors on, 17 - 3 = 14. Both borders
    // of sector 1 belong to its neighbours, 11.25 to 16 and 348.75 to 2. Full turns are dropped,
    // but negative angles are refused.
    const std::pair<double, int> cases[] = {{0, 1},     {360, 1},   {721, 1},   {11.25, 16}, {348.75, 2},
                                            {22.5, 16}, {22.4, 16}, {67.5, 14}, {180, 9}};
    for (const auto& [angle, sector] : cases) EXPECT_EQ(wheel.getSectorForRotation(angle), sector) << angle;
    EXPECT_THROW(wheel.getSectorForRotation(-0.1), std::invalid_argument);
}

TEST(WheelService, OnlyTheClassicWheelPaysItems) {
    const WheelConfig config = numberedWheel();
    const WheelPrize classic = WheelService(config, WheelKind::classic).getPrize(67.5, Status::Gold);
    // The angle 67.5 lies in sector 14, which holds prize 6, and Gold makes it 6 * 100.
    EXPECT_EQ(classic.money, 600);
    EXPECT_EQ(classic.item, (WheelItem{Charm::Type0, 6}));
    const WheelPrize video = WheelService(config, WheelKind::video).getPrize(67.5, Status::Gold);
    EXPECT_EQ(video.money, 600);
    EXPECT_FALSE(video.item);
}

TEST(WheelService, TheFirstPrizeIsRareOnlyForLowStatusesOnTheClassicWheel) {
    constexpr int SPINS = 10'000;
    const WheelConfig config = numberedWheel();
    const std::tuple<WheelKind, Status, double> cases[] = {{WheelKind::classic, Status::Bronze, 0.02},
                                                           {WheelKind::classic, Status::Silver, 0.08},
                                                           {WheelKind::classic, Status::Platinum, 0.125},
                                                           {WheelKind::video, Status::Bronze, 0.125}};
    Random random(3);
    for (const auto& [kind, status, chance] : cases) {
        const WheelService wheel(config, kind);
        double hits = 0;
        for (int count = 0; count < SPINS; ++count) {
            const double angle = spin(0, wheel.getProbabilityMassFunction(status), random).reported;
            // The prize is read as Bronze whatever status set the odds, so 1 credit always means
            // prize 1.
            hits += wheel.getPrize(angle, Status::Bronze).money == 1;
        }
        // At 0.125 the standard deviation over 10,000 spins is about 0.0033, so the margin is wide
        // enough for chance yet far narrower than the gaps between the cases.
        EXPECT_NEAR(hits / SPINS, chance, 0.012);
    }
}

}  // namespace
}  // namespace slots
