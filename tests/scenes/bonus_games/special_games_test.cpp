/*
 * Covers the bonus games with rules beyond plain picking: the garage with its tools and keys, and
 * the strawberries board with its lives. The garage tests set up the shared collection first, play
 * a scene, and then check both the payment and what is left in the collection. The strawberries
 * test plays a fixed list of spins and compares lights, reels and labels with it while the scene
 * runs by itself.
 */
#include "bonus_game_fixture.hpp"
#include "rules/bonus/strawberries.hpp"
#include "scenes/bonus_games/mini_slot_machine.hpp"
#include "services/shared_state.hpp"

namespace slots::tour {
namespace {

class GarageGames : public BonusGameTest {
protected:
    void SetUp() override { open("my_garage"); }
    // Returns a reference, so tests change the data the scenes themselves use.
    CustomGarageData& garage() { return game().app().shared.customGarageData; }

    /// Three keys on the reels draw their own values, so the scene is entered with chosen ones instead.
    void startKeys(PickValues values) {
        // This path bypasses start(), so the balance has to be noted here for the later
        // comparison.
        rememberBalance();
        game().gotoScene(KEYS_BONUS_SCENE.with({.pack = packNamed(game().app(), "my_garage"),
                                                .outcome = {.bonusGame1 = std::move(values)},
                                                .totalBet = shown("totalBetLabel")}));
        game().waitForScene(KEYS_BONUS_SCENE.name);
    }
};

TEST_F(GarageGames, TheFifthSawPaysItsSumOnceMoreAndTheCollectionOutlivesTheScene) {
    // Four saws worth 96 are already there. The pick of 25 is the fifth and makes 96 + 25 = 121,
    // which is paid on top of the 25 before the saws start again from 0.
    garage().tools(GarageTool::Saw) = {4, 96};
    start({.bonusGame1 = {25, 13, 18}});
    pick(game(), 3);
    game().wait(800ms);
    game().tap("pick1");  // too early
    EXPECT_EQ(shown("sawLabel"), 121);
    pick(game(), 1);
    EXPECT_EQ(shown("sawLabel"), 0);
    pick(game(), 5);
    expectSceneChangeAfter(3660ms);
    expectPaidOnce({25, 121, 13, 18});

    start({.bonusGame1 = {LOST_PICK}});
    // The 13 picked in the first scene is still shown after a new one is entered.
    EXPECT_EQ(shown("hammerLabel"), 13);
    pick(game(), 2);
    expectSceneChangeAfter(4100ms);
    expectPaidOnce({});
}

TEST_F(GarageGames, ALostLockKeepsTheWinsSoFar) {
    // One key fewer than the nine with which the next test can use the super key.
    garage().totalKeys = 8;
    startKeys({7, LOST_PICK, 12, 5, 9});
    EXPECT_FALSE(game().sees("super_key_bonus"));
    pick(game(), 1);
    game().tap("pick2");  // too early
    pick(game(), 2);
    expectSceneChangeAfter(3000ms);
    expectPaidOnce({7});
}

TEST_F(GarageGames, TheSuperKeyDropsOneValueAndFiveLocksWinTheCar) {
    garage().totalKeys = 9;
    // The super key removes the loss in first place, leaving four values for four picks. The 100
    // at the end of the payment is the car.
    startKeys({LOST_PICK, 5, 6, 7, 8});
    game().wait(400ms);
    game().tap("super_key_bonus");
    EXPECT_EQ(garage().totalKeys, 0);
    for (const int box : {1, 2, 2, 1}) pick(game(), box);
    expectSceneChangeAfter(9300ms);
    expectPaidOnce({5, 6, 7, 8, 100});
}

class StrawberriesBoard : public BonusGameTest {
protected:
    bool standsAt(stage::Group& group, std::string_view name, Point at) {
        // Nodes are matched by name and place, with a small tolerance for rounded coordinates.
        return std::ranges::any_of(group.children(), [&](const stage::NodePtr& node) {
            return node->name == name && std::hypot(node->x - at.x, node->y - at.y) < 0.01;
        });
    }
    bool lightIsOn(std::string_view cell) {
        // The light is on a cell when a sibling with that cell's name shares its position.
        const stage::NodePtr light = game().find("light_fon");
        return standsAt(*light->parent(), cell, light->position());
    }
    bool reelShows(int reel, std::string_view tile) {
        return standsAt(*game().find("miniReels")->asGroup(), tile,
                        bonus::MiniSlotMachine::resultPlace(reel));
    }
};

TEST_F(StrawberriesBoard, TheLightAndTheReelsShowWhatIsPaidUntilTheLivesAreGone) {
    constexpr int EXIT = strawberries::EXIT_ELEMENT;
    open("strawberries");
    const Credits bet = shown("totalBetLabel");
    // Each spin lists its win, the cell the light stops on, the lives before it and the three
    // reels. Stopping on EXIT costs a life, so the two lives end with the first and the fourth
    // spin.
    start({.strawberriesSpins = {{{}, EXIT, 2, {4, 4, 4}},
                                 {{}, 9, 1, {4, 5, 6}},
                                 {bet * 100, 5, 1, {5, 9, 5}},
                                 {{}, EXIT, 1, {6, 7, 8}}}});
    EXPECT_EQ(shown("livesCount"), 2);
    game().waitForNode("winCounter");
    game().wait(2s);
    EXPECT_FALSE(game().device().idleTimer.enabled);
    EXPECT_EQ(shown("livesCount"), 1);
    // The third spin wins 100 total bets altogether, but at this moment the counter stands at 50,
    // matching the lit x50.
    EXPECT_EQ(shown("winCounter"), bet * 50);
    EXPECT_TRUE(lightIsOn("x50"));
    EXPECT_TRUE(reelShows(1, "05") && reelShows(2, "09") && reelShows(3, "05"));

    game().waitUntil([&] { return shown("livesCount") == 0; }, "the last life to be lost");
    EXPECT_TRUE(lightIsOn("exit"));
    expectSceneChangeAfter(2600ms);
    game().waitForScene(CLASSIC_MACHINE_SCENE.name);
    const BonusResultOverlayParams overlay = opened(BONUS_RESULT_OVERLAY);
    // The board reports a total instead of a list of coefficients, so the overlay is checked here
    // and not through expectPaidOnce().
    EXPECT_EQ(overlay.result.totalWin, bet * 100);
    overlay.onGoBackToGameBtnRelease();
    expectBalanceGrownBy(100);
    // The idle timer is off during the game and must be on again back at the machine.
    EXPECT_TRUE(game().device().idleTimer.enabled);
}

}  // namespace
}  // namespace slots::tour
