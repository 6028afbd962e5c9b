/*
 * Runs two scenes registered as a pair: a row of chests to open one by one, then a single roll of
 * two dice. In the first, each win allows another chest until the round is completed and the
 * second scene follows, while any other pick returns to the slot machine. In the second, build()
 * looks at the coming pick and fixes both dice in duel_. reveal() then plays the two rolls in turn
 * and takes the pick only when both dice have stopped.
 */
#include "rules/bonus/dice_duel.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/pick_scene.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

/// Five chests hold treasure or bones.
class ChestGame : public PickScene {
public:
    explicit ChestGame(App& theApp)
        : PickScene(theApp, {.component = "CORSAIR_BONUS_GAME_1",
                             .touchHandler = "onChestTouch",
                             .sounds = {OPEN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr int CHESTS = 5;
    static constexpr auto OPEN_SOUND = "cor_bonus_open.wav";
    static constexpr auto LOSE_SOUND = "cor_bonus_lose.aac";
    static constexpr Millis OPEN_TIME = 600ms;
    static constexpr Millis COUNTER_TIME = 3000ms;
    static constexpr Millis LOSE_DELAY = 3700ms;
    static constexpr Millis SUPER_BONUS_DELAY = 3500ms;

    void build() override {
        // Both sequences begin with the same closed frame, so a chest gives nothing away before
        // the touch. reveal() chooses between them by name once the pick is taken.
        const std::vector<stage::Sequence> openings{
            once("win1", {"sunduk", "sunduk_sokrovisha_01", "sunduk_sokrovisha_02", "sunduk_sokrovisha_03"},
                 OPEN_TIME),
            once("lose", {"sunduk", "sunduk_kosti_01", "sunduk_kosti_02"}, OPEN_TIME)};
        // The five chests stand at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width.
        for (int chest = 0; chest < CHESTS; ++chest)
            addPickable(view->addSprite(openings, onScreen(0.1 + 0.2 * chest, 0.76)));
    }

    stage::Task reveal(Choice chest) override {
        step("playOpenChestSound");
        sounds().play(OPEN_SOUND);
        const Pick pick = take();
        play(chest.sprite(), pick.won() ? "win1" : "lose");
        if (!pick.won()) {
            // This timer is not awaited, so it and the one below both count from the touch: the
            // sound comes at 600 ms, when the chest is open, and the return at 3700 ms.
            after(OPEN_TIME, "onChestTouch_timer1").then([this] {
                step("playLoseSound");
                sounds().play(LOSE_SOUND);
            });
            co_await after(LOSE_DELAY, "onChestTouch_timer2");
            comeBackToSlotMachine();
            co_return;
        }
        // Allowed before the opening is awaited, so the player need not sit through its 600 ms to
        // pick again.
        allowNextPick();
        // Also counted from the touch, which leaves 2900 ms between the counter's appearance and
        // the change of scene.
        if (round().completed())
            after(SUPER_BONUS_DELAY, "onChestTouch_timer4").then([this] { gotoSuperBonus(); });
        co_await after(OPEN_TIME, "onChestTouch_timer3");
        stepAfter(floatAway(showCounter(pick.coefficient, chest.at() - onScreen(0, 0.17)), COUNTER_TIME),
                  "onChestTouch_transition1");
    }
};

/// The player rolls his die, then the dealer rolls.
class DiceGame : public SuperBonusScene {
public:
    explicit DiceGame(App& theApp)
        : SuperBonusScene(theApp, {.component = "CORSAIR_BONUS_GAME_2",
                                   .touchHandler = "onUserBrickTouch",
                                   .background = SUPER_BONUS_BACKGROUND,
                                   .font = "iz_red_100_200",
                                   .sounds = {ROLL_SOUND, WIN_SOUND, LOSE_SOUND}}) {}

private:
    static constexpr auto ROLL_SOUND = "cor_sbonus_open.aac";
    static constexpr auto WIN_SOUND = "cor_sbonus_win.aac";
    static constexpr auto LOSE_SOUND = "cor_sbonus_lose.aac";
    static constexpr Point CAPTAIN_PLACE{328, 75};  ///< where his frames meet the table's edge
    static constexpr Millis ROLL_TIME = 2250ms;
    static constexpr Millis DEALER_PAUSE = 300ms;
    static constexpr Millis COUNTER_TIME = 1000ms;
    static constexpr Millis WIN_DELAY = 4000ms;
    static constexpr Millis LOSE_DELAY = 6000ms;

    void build() override {
        captain_ = view->addSprite({still("waiting", "captain_waiting"), still("beaten", "captain_beaten"),
                                    still("gloating", "captain_gloating")},
                                   CAPTAIN_PLACE);
        addPickable(addDie(onScreen(0.33, 0.58)));
        dealerDie_ = addDie(onScreen(0.67, 0.58));
        // The dice have to agree with the pick, so its outcome is read ahead without taking it.
        // value() requires that a pick is there to be read.
        duel_ = fitDiceDuel(round().peek().value().won(), app.random);
    }

    stage::SpritePtr addDie(Point at) {
        std::vector<stage::Sequence> sequences{
            endless("rotating", numbered("kosti_vrashenie_{}", 1, 4), 400ms)};
        // Each face gets a sequence named after its number, so roll() can stop a die on 3 by
        // setting "3". A face outside 1 to DIE_FACES would have no sequence.
        for (int face = 1; face <= DIE_FACES; ++face)
            sequences.push_back(still(std::to_string(face), fmt::format("kosti_{}", face)));
        stage::SpritePtr die = view->addSprite(std::move(sequences), at);
        // The face shown before the roll is random and has no bearing on the duel.
        die->setSequence(std::to_string(app.random.between(1, DIE_FACES)));
        return die;
    }

    // Spins the die and returns a handle that reveal() awaits, so the dealer's roll cannot start
    // before the player's die has stopped.
    stage::Handle roll(const stage::SpritePtr& die, int face, std::string_view stopStep) {
        play(die, "rotating");
        sounds().play(ROLL_SOUND);
        // The die and face are captured by value because the callback runs after this method has
        // returned.
        return after(ROLL_TIME, stopStep).then([die, face] { die->setSequence(std::to_string(face)); });
    }

    stage::Task reveal(Choice userDie) override {
        co_await roll(userDie.sprite(), duel_.userBrickValue, "onUserBrickTouch_timer1");
        co_await after(DEALER_PAUSE, "onUserBrickTouch_timer2");
        step("rotateDealerBrick");
        co_await roll(dealerDie_, duel_.dealerBrickValue, "rotateDealerBrick_timer1");

        step("displayResults");
        // Reached after 2250 + 300 + 2250 = 4800 ms. This is the same pick that build() looked at,
        // as nothing else in the scene takes one.
        const Pick pick = take();
        sounds().play(pick.won() ? WIN_SOUND : LOSE_SOUND);
        captain_->setSequence(pick.won() ? "beaten" : "gloating");
        if (pick.won()) fadeIn(show("duel_gold", userDie.at()), COUNTER_TIME);
        const Point counterPlace = userDie.at() - onScreen(0, 0.2);
        fadeIn(show("counter_plate", counterPlace), COUNTER_TIME);
        // Created after the plate at the same place, so the number lies on top of it. Both appear
        // for a loss too.
        const CounterPtr counter = showCounter(pick.coefficient, counterPlace);
        co_await stepAfter(fadeIn(counter, COUNTER_TIME), "displayResults_transition1");
        comeBackToSlotMachine(pick.won() ? WIN_DELAY : LOSE_DELAY);
    }

    stage::SpritePtr captain_;
    stage::SpritePtr dealerDie_;
    // Filled in build() and only read afterwards, one value for each roll.
    DiceDuel duel_;
};

}  // namespace

void addCorsair(App& app) {
    addPair<ChestGame, DiceGame>(app, "corsair");
}

}  // namespace slots::bonus
