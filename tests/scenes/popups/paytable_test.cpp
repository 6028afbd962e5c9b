/*
 * Pages through the paytables of classic and video machines. Classic ones turn with a back and a
 * forward button and wrap around; the video one fades from page to page and closes after the last.
 * The tests also leave an overlay halfway, to show that nothing of it lingers in the machine or
 * the lobby.
 */
#include "scenes/routes/paytable.hpp"

#include <gtest/gtest.h>

#include "scenes/routes/lobby.hpp"
#include "tour/video_play.hpp"

namespace slots {
namespace {

using namespace tour::video_play;
using tour::Harness;

void open(Harness& game, const std::string& machine) {
    game.enterMachine(machine);
    game.tap("paytableBtn");
    game.settle();
    game.wait(100ms);
}

TEST(ClassicPaytable, PagesWrapBothWaysAndLeaveNothingBehind) {
    Harness game({.level = 30});
    open(game, "kolobok");
    const std::vector<std::string> firstPage = game.texts();
    EXPECT_TRUE(game.seesText("3 = 7 free spins\n4 = 10 free spins\n5 = 15 free spins"));
    // Back from the first page leads to the last, and forward from there must give exactly the
    // texts seen at the start.
    game.tap("pageBackBtn");
    EXPECT_TRUE(game.seesText("GAME RULES"));
    game.tap("pageForwardBtn");
    EXPECT_EQ(game.texts(), firstPage);
    game.tap("pageForwardBtn");
    EXPECT_TRUE(game.seesText("5,000\n1,000\n200"));
    EXPECT_TRUE(game.seesText("10\n3\n2"));

    game.tap("closeBtn");
    game.step(2);
    EXPECT_EQ(game.overlay(), "");
    // The machine must take a spin again once the overlay is closed.
    spin(game, Matrix({5, 6, 7, 8, 9}, {5, 6, 7, 8, 9}, {5, 6, 7, 8, 9}));
}

TEST(ClassicPaytable, PageFourTellsOfTheMachinesOwnBonusGame) {
    Harness game({.level = 30});
    for (const auto& [machine, text, logLine] :
         {std::tuple{"kolobok", "will win x100", "PAYTABLE_CONTENT_LOADER: Loading page 4"},
          {"brazil_2014", "shot on goal", "BRAZIL_2014_PAYTABLE_CONTENT_LOADER: Loading page 4"},
          {"my_garage", "BOXES BONUS GAME", "MY_GARAGE_PAYTABLE_CONTENT_LOADER: Loading page 4"},
          {"strawberries", "give you 3 lives", "STRAWBERRIES_PAYTABLE_CONTENT_LOADER: Loading page 4"},
          {"yummy_fruits", "Tap on spheres", "YUMMY_FRUITS_PAYTABLE_CONTENT_LOADER: Loading page 4"}}) {
        open(game, machine);
        // Two steps back reach page 4 by way of the last page: 1, 5, 4.
        game.tap("pageBackBtn");
        game.tap("pageBackBtn");
        EXPECT_TRUE(game.seesText(text)) << machine;
        // The whole line must match, and a count of one means that the page was loaded by the
        // machine's own loader and not twice.
        EXPECT_EQ(std::ranges::count(game.device().console.lines, logLine), 1) << machine;
        game.tap("closeBtn");
    }
}

TEST(VideoPaytable, TapsAndTheButtonStepThroughThePagesButNotDuringAFade) {
    Harness game({.edition = "ombrel", .level = 30});
    open(game, "asia");
    // A page that is not in the scene counts as fully transparent.
    const auto alphaOf = [&](const char* page) { return game.find(page) ? game.find(page)->alpha : 0; };
    game.tap({240, 130});
    // Falls into the fade that the first tap began and is ignored, so page 2 is reached and not
    // page 3.
    game.tap({240, 130});
    game.wait(400ms);
    EXPECT_EQ((std::array{alphaOf("page1"), alphaOf("page2"), alphaOf("page3")}), (std::array{0., 1., 0.}));
    game.tap("paytableBtn");
    game.wait(400ms);
    EXPECT_EQ(alphaOf("page3"), 1);
    // Page 3 is the last, so one more tap closes the overlay.
    game.tap({240, 130});
    game.waitForOverlay("", 400ms);
}

TEST(VideoPaytable, ItsTimersEndWithItHoweverItGoes) {
    Harness game({.edition = "ombrel", .level = 30});
    game.enterMachine("asia");
    game.tap("paytableBtn");
    game.wait(200ms);
    // Hides the overlay shortly after the tap that opens it; the button must still be able to open
    // it again.
    game.app().scenes.hideOverlay({});
    game.wait(1s);
    game.tap("paytableBtn");
    game.waitForOverlay(VIDEO_PAYTABLE_OVERLAY.name, 1s);

    game.wait(100ms);
    game.tap({240, 130});
    // Leaves for the lobby while the fade begun by the tap is still running, so its timers would
    // fire in the wrong scene if they lived on.
    game.gotoScene(LOBBY_SCENE.with({}));
    game.wait(2s);
    EXPECT_EQ(game.overlay(), "");
}

}  // namespace
}  // namespace slots
