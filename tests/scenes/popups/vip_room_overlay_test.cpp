/*
 * Sets the player's status points, or walks through the pages, and reads what the VIP room overlay
 * shows.
 */
#include <gtest/gtest.h>

#include "base/layout.hpp"
#include "scenes/routes/vip_room.hpp"
#include "tour/harness.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {
namespace {

using tour::Harness;

// Gives an empty string both for a missing node and for one that is not a counter, which lets the
// top status in the table expect empty labels.
std::string label(Harness& game, const char* name) {
    const auto counter = std::dynamic_pointer_cast<BitmapCounterWidget>(game.find(name));
    return counter ? counter->text() : "";
}

TEST(VipRoom, ShowsTheWayToTheNextStatus) {
    struct Case {
        int points;
        std::string needed;
        std::string progress;
        std::optional<double> arrow;
    };
    Harness game;
    // The needed points are the goal less the points held, padded to five digits: 8,000 - 650 =
    // 7,350 gives "07350". Exactly 650 already counts towards the next goal, and at 60,000 there
    // is no goal, so labels and clip are gone.
    for (const Case& each : {Case{0, "00650", "0/650", 4.8}, Case{650, "07350", "650/8,000", 4.8},
                             Case{34000, "26000", "34,000/60,000", fromArt(330)}, Case{60000, "", "", {}}}) {
        game.changeUser([&](UserRecord& user) { user.statusPoints = each.points; });
        game.showOverlay(VIP_ROOM_OVERLAY.with({}));
        EXPECT_EQ(label(game, "spNeededLabel"), each.needed);
        EXPECT_EQ(label(game, "spProgressLabel"), each.progress);
        const std::optional<Box> clip = game.find("arrow")->asGroup()->clip;
        ASSERT_EQ(clip.has_value(), each.arrow.has_value());
        EXPECT_DOUBLE_EQ(clip.value_or(Box{}).width(), each.arrow.value_or(0));
    }
}

TEST(VipRoom, BackLeadsOnePageBackAndATapOutsideCloses) {
    Harness game({.edition = "ombrel"});
    game.tap("statusBtn");
    game.waitForOverlay(VIP_ROOM_OVERLAY.name);
    // Goes two pages deep and one back, so the info button is in sight again; the second step back
    // reaches the first page with its label.
    for (const char* button : {"benefitsBtn", "infoBtn", "backBtn"}) game.tap(button);
    EXPECT_TRUE(game.sees("infoBtn"));
    game.tap("backBtn");
    EXPECT_EQ(label(game, "spNeededLabel"), "00650");
    game.tap({10, 160});
    game.waitForOverlay("", 1s);
}

}  // namespace
}  // namespace slots
