/*
 * Plays the pick games with outcomes fixed in advance and checks the way from the first tap to the
 * money. start() enters the game and notes the balance, picks consume the given values in order,
 * and expectPaidOnce() then compares the overlay and the balance back at the machine. General
 * rules run over the rows of pickGames(), with a second suite for games that have a save. The
 * remaining tests cover traits of single machines, such as poses, fades and lettering.
 */
#include "bonus_game_fixture.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "stage/text.hpp"

namespace slots::tour {

// GoogleTest finds this printer through the namespace of its argument, so it has to stay outside
// the unnamed namespace below.
void PrintTo(const PickGame& game, std::ostream* out) {
    *out << game.machine;
}

namespace {

constexpr int SUPER_BONUS_WIN = 100;

// Builds the payments to expect. Lost and saved picks are not positive and drop out, as does a
// super bonus of 0: {3, 5} with 0 stays {3, 5}, and with 100 it becomes {3, 5, 100}.
PickValues winsAmong(PickValues values, int superBonus) {
    values.push_back(superBonus);
    std::erase_if(values, [](int value) { return value <= 0; });
    return values;
}

/// Plays one row of `pickGames()`.
class PickGames : public BonusGameTest, public testing::WithParamInterface<PickGame> {
protected:
    void SetUp() override { open(row.machine); }

    // GoogleTest sets the parameter before it constructs the fixture, so the row is ready when
    // SetUp() opens the machine.
    const PickGame& row = GetParam();
};

TEST_P(PickGames, ALostFirstPickPaysNothing) {
    start({.bonusGame1 = {LOST_PICK}});
    pick(game(), row.picks.front());
    expectSceneChangeAfter(row.firstLoss);
    // An empty list means that no overlay is expected and the balance must not move.
    expectPaidOnce({});
}

TEST_P(PickGames, TheLongestGamePaysEveryPickAndTheSuperBonus) {
    const PickValues values = longestList(row);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "super bonus won" : "super bonus lost");
        // Games without a super bonus expect 0 in both rounds.
        const int superBonus = won && row.hasSuperBonus ? SUPER_BONUS_WIN : 0;
        start({.bonusGame1 = values, .bonusGame2 = {superBonus}});
        for (const int number : row.picks) pick(game(), number);
        if (row.hasSuperBonus) {
            waitForSuperBonus(game(), row.machine);
            // To lose, the second object is picked where the game shows one; otherwise the only
            // object serves for both results.
            pick(game(), won || !game().sees("pick2") ? 1 : 2);
            expectSceneChangeAfter(won ? row.superWin : row.superLoss);
        }
        expectPaidOnce(winsAmong(values, superBonus));
    }
}

TEST_P(PickGames, ImpatientTapsNeverTakeAValueTwice) {
    start({.bonusGame1 = {7, 11, LOST_PICK}});
    std::vector<Point> objects;
    for (const int number : row.picks)
        objects.push_back(game().find("pick" + std::to_string(number))->localToContent());

    // Taps the first `count` objects in turn without waiting for animations, and stops as soon as
    // the scene is being left.
    const auto tapAgainAndAgain = [&](std::size_t count) {
        for (int turn = 0; turn < 300 && !game().app().scenes.isBusy(); ++turn)
            game().tap(objects[turn % count]);
    };
    tapAgainAndAgain(1);
    // One object may give one value at most, so 300 taps on it must not reach the loss in third
    // place. The rest of the test would prove nothing otherwise, hence ASSERT.
    ASSERT_FALSE(game().app().scenes.isBusy()) << "one object took all the values";
    for (int round = 0; round < 5; ++round) tapAgainAndAgain(objects.size());
    expectPaidOnce({7, 11});
}

class QuickPicks : public BonusGameTest {};

TEST_F(QuickPicks, TwoFingersTakeOneValueWhereTheRevealWaitsAndTwoWhereItDoesNot) {
    for (const auto& [machine, taken] : {std::pair{"alpinist", 1}, std::pair{"kolobok", 2}}) {
        SCOPED_TRACE(machine);
        open(machine);
        start({.bonusGame1 = {7, 11, LOST_PICK}});
        stage::Stage& stage = game().app().stage;
        // The phase is the outer loop, so both fingers are down before either is lifted and no
        // stage time is waited for in between.
        for (const stage::TouchPhase phase : {stage::TouchPhase::began, stage::TouchPhase::ended})
            for (const int finger : {1, 2})
                stage.touch({.id = finger,
                             .phase = phase,
                             .position = stage.toScreen(
                                 game().find("pick" + std::to_string(finger))->localToContent())});
        game().wait(1s);
        const auto& nodes = game().app().scenes.currentScene()->view->children();
        // Each value taken leaves a counter of its own on the stage, so counting them tells how
        // many picks went through.
        EXPECT_EQ(std::ranges::count(nodes, "winCounter", &stage::Node::name), taken);
    }
}

class SavedPicks : public PickGames {};

// A save needs the maximum bet, hence the `true`. First it comes at the start, and the game must
// go on to the 9 and the loss. Then it replaces the last value of the longest game, which must
// still lead to the super bonus.
TEST_P(SavedPicks, PayNothingAndLetTheGameGoOn) {
    start({.bonusGame1 = {SAVED_PICK, 9, LOST_PICK}}, true);
    for (int index = 0; index < 3; ++index) pick(game(), row.picks[index]);
    expectPaidOnce({9});

    PickValues values = longestList(row);
    values.back() = SAVED_PICK;
    start({.bonusGame1 = values, .bonusGame2 = {SUPER_BONUS_WIN}}, true);
    for (const int number : row.picks) pick(game(), number);
    waitForSuperBonus(game(), row.machine);
    pick(game(), 1);
    expectPaidOnce(winsAmong(values, SUPER_BONUS_WIN));
}

class MonkeyGame : public BonusGameTest {};

TEST_F(MonkeyGame, TheHelmetComesWithTheMaxBetAndGoesWithTheSave) {
    // Looks the monkey up on each call, because entering the game again builds a new scene.
    const auto pose = [&] { return game().find("monkey")->asSprite()->sequence().name; };
    open("clever_monkey");
    start({.bonusGame1 = {LOST_PICK}});
    EXPECT_EQ(pose(), "standing");

    open("clever_monkey");
    start({.bonusGame1 = {SAVED_PICK, LOST_PICK}}, true);
    EXPECT_EQ(pose(), "standingh");
    pick(game(), 3);
    // Gives the save's animation time to finish before the pose is read again.
    game().wait(3s);
    EXPECT_EQ(pose(), "standing");
}

class CorsairDuel : public BonusGameTest {};

TEST_F(CorsairDuel, NothingStandsAboveThePlayersDieUntilTheResultFadesIn) {
    for (const int superBonus : {SUPER_BONUS_WIN, 0}) {
        SCOPED_TRACE(superBonus);
        open("corsair");
        start({.bonusGame1 = {1, 2, 3, 4, 5}, .bonusGame2 = {superBonus}});
        for (int chest = 1; chest <= 5; ++chest) pick(game(), chest);
        waitForSuperBonus(game(), "corsair");
        pick(game(), 1);
        // Three moments are sampled after the pick: 4700 ms, before the die stops; 5300 ms, in the
        // middle of the fade; and 5900 ms, when it is complete.
        game().wait(4700ms);  // the dealer's die stops at 4800 ms
        EXPECT_FALSE(game().sees("counter_plate"));
        EXPECT_FALSE(game().sees("winCounter"));

        game().wait(600ms);
        const stage::NodePtr plate = game().find("counter_plate");
        const stage::NodePtr counter = game().find("winCounter");
        ASSERT_TRUE(plate && counter);
        EXPECT_EQ(plate->position(), counter->position());
        EXPECT_GT(plate->alpha, 0.2);
        EXPECT_LT(plate->alpha, 0.8);
        // Plate and counter must fade together, so their alphas are compared with each other as
        // well as with the range.
        EXPECT_NEAR(plate->alpha, counter->alpha, 0.01);
        game().wait(600ms);
        EXPECT_EQ(plate->alpha, 1);
        EXPECT_EQ(shown("winCounter"), Credits{superBonus});
        expectPaidOnce(superBonus > 0 ? std::vector{1, 2, 3, 4, 5, superBonus} : std::vector{1, 2, 3, 4, 5});
    }
}

class TavernCoins : public BonusGameTest {
protected:
    /// The text and its shadow.
    std::vector<const stage::Text*> written(const std::string& words) {
        // The pointers are borrowed from the scene's nodes, so they may be used only while that
        // scene lives.
        std::vector<const stage::Text*> found;
        for (const stage::NodePtr& node : game().app().scenes.currentScene()->view->children()) {
            const auto* text = dynamic_cast<const stage::Text*>(node.get());
            if (text != nullptr && text->text() == words) found.push_back(text);
        }
        return found;
    }
};

TEST_F(TavernCoins, WriteTheWinAndTheExitInTheirOwnFaceAndSizes) {
    open("tavern");
    start({.bonusGame1 = {12, LOST_PICK}});
    pick(game(), 1);
    pick(game(), 2);
    game().wait(400ms);
    for (const auto& [words, size] : {std::pair{"x12", 24.0}, std::pair{"EXIT", 22.0}}) {
        SCOPED_TRACE(words);
        const std::vector<const stage::Text*> copies = written(words);
        // The loop below would pass on an empty list, so the number of copies is settled first.
        ASSERT_EQ(copies.size(), 2);
        for (const stage::Text* copy : copies) {
            EXPECT_EQ(copy->style().font, "Cuprum-Bold");
            EXPECT_EQ(copy->style().size, size);
        }
    }
    expectPaidOnce({12});
}

std::vector<PickGame> gamesWithSave() {
    std::vector<PickGame> games = pickGames();
    std::erase_if(games, [](const PickGame& game) { return !game.hasSave; });
    return games;
}

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
std::string machineName(const testing::TestParamInfo<PickGame>& info) {
    return info.param.machine;
}

INSTANTIATE_TEST_SUITE_P(Bonus, PickGames, testing::ValuesIn(pickGames()), machineName);
// The derived suite runs only its own tests, so those of PickGames are not repeated for these
// rows.
INSTANTIATE_TEST_SUITE_P(Bonus, SavedPicks, testing::ValuesIn(gamesWithSave()), machineName);

TEST(BonusPrizes, BandsEndAt9And15And19) {
    // The upper limits belong to their bands: 9 is still in band 0, and 10 opens band 1.
    const std::vector<std::pair<int, std::size_t>> bands{{1, 0},  {9, 0},  {10, 1}, {15, 1},
                                                         {16, 2}, {19, 2}, {20, 3}};
    for (const auto& [coefficient, band] : bands)
        EXPECT_EQ(bonus::prizeBand(coefficient), band) << coefficient;
}

}  // namespace
}  // namespace slots::tour
