/*
 * Runs five levers that tip carts, then a pick between two chests. CartGame::reveal has the miner
 * pull the lever, takes the pick and starts one of three falls: dropGem, dropPile for a saved
 * loss, or dropHeap, which ends the game. hasHelmet_ picks the miner's pictures and is cleared
 * when the pile knocks the helmet off, and pile_ keeps the fallen rock so that it can stay in
 * front. ChestGame sets up CoveredSuperBonus and adds an idle miner over the chests.
 */
#include "scenes/bonus_games/covered_super_bonus.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

constexpr int LEVERS = 5;
// Loads land relative to this height: gems at 0.87, the pile at 0.83 and the heap at 0.72 itself.
constexpr double LEVER_Y = 0.72 * CH;
constexpr Prizes GEMS{"L_Bonus_Miner_(Kamen_1)_01", "L_Bonus_Miner_(Kamen_2)_01",
                      "L_Bonus_Miner_(Kamen_3)_01", "L_Bonus_Miner_(Kamen_4)_01"};
constexpr auto OPEN_SOUND = "miner_b_open.wav";
constexpr auto ROCK_SOUND = "miner_b_lose.wav";

constexpr Millis IDLE_TIME = 3000ms;
constexpr Millis PULL_TIME = 500ms;
constexpr Millis CART_TIME = 600ms;
/// Until the tipping cart lets go of its load.
constexpr Millis TIP_TIME = 400ms;
constexpr Millis FALL_TIME = 500ms;
// Shorter than FALL_TIME, so the helmet comes off 150 ms before the pile settles.
constexpr Millis HELMET_DELAY = 350ms;
constexpr Millis LOSE_DELAY = 4000ms;
constexpr Millis SUPER_BONUS_DELAY = 3000ms;

std::string man(int pose) {
    return fmt::format("L_Bonus_Miner_(man_{})_01", pose);
}

/// Five levers tip five carts of gems or rock. A helmet is the max-bet save.
class CartGame : public PickScene {
public:
    explicit CartGame(App& theApp)
        : PickScene(theApp, {.component = "MINER_BONUS_GAME_1",
                             .touchHandler = "onLeverTouch",
                             .printsTouches = true,
                             .sounds = {OPEN_SOUND, ROCK_SOUND}}) {}

private:
    void build() override {
        // Must be set before pose is called below, as it decides which sequence name is built.
        hasHelmet_ = params().gainedUsingMaxBet;
        announceSave("helmet");
        const stage::Sequence tipping =
            once("normal", numbered("L_Bonus_Miner_(Teleshka_{})_01", 1, 3), CART_TIME);
        // A lever and its cart share x, from 0.15 to 0.87 of the width. reveal finds the cart by
        // id - 1, so both are added in the same pass.
        for (int lever = 0; lever < LEVERS; ++lever) {
            const double x = (0.15 + 0.18 * lever) * CW;
            addPickable(show("L_Bonus_Miner_(Richag_1)_01", {x, LEVER_Y}));
            carts_.push_back(view->addSprite({tipping}, {x, 0.25 * CH}));
            carts_.back()->setScale(0.88);
        }
        // Smiling exists without a helmet only, so asking pose for it needs hasHelmet_ to be
        // false.
        miner_ = view->addSprite(
            {endless("normal_helmet", {man(1), man(2), man(1), man(1), man(1), man(1)}, IDLE_TIME),
             endless("normal_no_helmet", {man(3), man(4), man(3), man(3), man(3), man(3)}, IDLE_TIME),
             still("pulling_helmet", man(7)), still("pulling_no_helmet", man(8)),
             still("smiling_no_helmet", man(10))},
            onScreen(0.42, 0.78));
        miner_->name = "miner";
        miner_->setScale(0.8);
        pose("normal");
    }

    void begin() override { miner_->play(); }

    void pose(const std::string& name) {
        miner_->setSequence(name + (hasHelmet_ ? "_helmet" : "_no_helmet"));
    }

    stage::Task reveal(Choice lever) override {
        print("BONUS_GAME_1: Playing miner openning sequence!");
        pose("pulling");
        miner_->setPosition(lever.at() - onScreen(0.028, 0.02));
        co_await after(PULL_TIME, "onLeverTouch_timer1");

        step("onLeverTouch0");
        openLever(lever);
        print("BONUS_GAME_1: Clicked on lever = {}", lever.id);
        miner_->x -= 0.06 * CW;
        const Pick pick = take();
        const stage::SpritePtr& cart = carts_[lever.id - 1];
        cart->play();
        if (pick.won())
            scope.run(dropGem(cart->position(), pick.coefficient));
        else
            scope.run(pick.saved() ? dropPile(cart->position()) : dropHeap(cart->position()));
    }

    // The open lever is a new picture and would cover the miner, so he is moved in front of it
    // again, and then the pile in front of him. pile_ is null until a save has happened.
    void openLever(const Choice& lever) {
        step("openLever");
        lever.node->isVisible = false;
        show("L_Bonus_Miner_(Richag_2)_01", lever.at());
        miner_->toFront();
        if (pile_) pile_->toFront();
        sounds().play(OPEN_SOUND);
    }

    // The super bonus timer starts before the first wait, so its 3000 ms count from the tipping.
    // The next pick is allowed at 400 ms, while the gem goes on falling until 900.
    stage::Task dropGem(Point cart, int coefficient) {
        step("showWinSymbol");
        if (round().completed())
            after(SUPER_BONUS_DELAY, "onLeverTouch0_timer6").then([this] { gotoSuperBonus(); });
        co_await after(TIP_TIME, "showWinSymbol_timer1");
        fall(unload(GEMS[prizeBand(coefficient)], cart), {.y = LEVER_Y + 0.15 * CH});
        step("onLeverTouch0_timer5");
        showCounter(coefficient, cart - onScreen(0, 0.12));
        allowNextPick();
    }

    // From the tipping, the pile drops at 400 ms, the helmet goes at 750 and the pile lands at
    // 900, when picks are allowed. In a completed round the super bonus follows at 3400, as its
    // timer starts after the first wait.
    stage::Task dropPile(Point cart) {
        co_await after(TIP_TIME, "onLeverTouch0_timer2");
        pile_ = unload("L_Bonus_Miner_(Kucha)_01", cart);
        sounds().play(ROCK_SOUND);
        after(HELMET_DELAY, "onLeverTouch0_timer3").then([this] { knockHelmetOff(); });
        if (round().completed())
            after(SUPER_BONUS_DELAY, "onLeverTouch0_timer4").then([this] { gotoSuperBonus(); });
        co_await fall(pile_, {.y = LEVER_Y + 0.11 * CH});
        step("onLeverTouch0_fallComplete");
        allowNextPick();
    }

    void knockHelmetOff() {
        show("helmet", miner_->position() + onScreen(0, 0.1))->setScale(0.5);
        miner_->toFront();
        pile_->toFront();
        // Has to come before pose, which would otherwise ask for smiling_helmet, a sequence the
        // miner does not have.
        hasHelmet_ = false;
        pose("smiling");
        miner_->x += 0.1 * CW;
    }

    stage::Task dropHeap(Point cart) {
        co_await after(TIP_TIME, "onLeverTouch0_timer1");
        const stage::ImagePtr heap = unload("kucha", cart);
        heap->setScale(0.4);
        sounds().play(ROCK_SOUND);
        // The heap grows from 0.4 to full size as it falls towards the miner, whose x is read
        // after he has stepped aside.
        fall(heap, {.x = miner_->x + 0.01 * CW, .y = LEVER_Y, .scale = 1});
        co_await scope.wait(LOSE_DELAY);
        comeBackToSlotMachine();
    }

    stage::ImagePtr unload(std::string_view frame, Point cart) {
        return show(frame, cart - onScreen(0, 0.02));
    }
    stage::Handle fall(const stage::NodePtr& load, const stage::TweenTarget& to) {
        return scope.tween(load, to, FALL_TIME, {stage::Easing::inQuad});
    }

    std::vector<stage::SpritePtr> carts_;
    stage::SpritePtr miner_;
    stage::ImagePtr pile_;
    bool hasHelmet_ = false;
};

/// One chest holds a diamond, the other a skull.
class ChestGame : public CoveredSuperBonus {
public:
    explicit ChestGame(App& theApp)
        : CoveredSuperBonus(theApp,
                            {.component = "MINER_BONUS_GAME_2", .touchHandler = "onChestTouchListener"},
                            {.covers = {{{"L_miner_sunduk_01", onScreen(0.34, 0.56)},
                                         {"L_miner_sunduk_01", onScreen(0.68, 0.56)}}},
                             .revealStep = "displaySymbolBehindChest",
                             .win = {.frame = "diamond",
                                     .offset = onScreen(0, 0.02),
                                     .sound = "miner_sb_win.aac",
                                     .stay = 6000ms},
                             .loss = {.frame = "cherep",
                                      .offset = onScreen(0, 0.02),
                                      .sound = "miner_sb_lose.aac",
                                      .stay = 6000ms},
                             .counterLift = 0.2 * CH}) {}

private:
    void build() override {
        // The base has to build first, so that the miner is added over the chests.
        CoveredSuperBonus::build();
        miner_ = view->addSprite(
            {endless("normal_no_helmet", {man(3), man(4), man(10), man(10), man(10), man(10), man(3)},
                     IDLE_TIME)},
            onScreen(0.5, 0.79));
        miner_->setScale(1.1);
    }

    void begin() override { miner_->play(); }

    stage::Handle uncover(const Choice& chest, const stage::NodePtr& picture) override {
        // The picture already exists and would cover him where they overlap, so he is brought
        // forward before it is uncovered.
        miner_->toFront();
        return CoveredSuperBonus::uncover(chest, picture);
    }

    stage::SpritePtr miner_;
};

}  // namespace

void addMiner(App& app) {
    addPair<CartGame, ChestGame>(app, "miner");
}

}  // namespace slots::bonus
