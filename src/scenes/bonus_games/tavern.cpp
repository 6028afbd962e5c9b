/*
 * Builds the two tavern bonus scenes and registers them as a pair. In the first, a touched coin
 * turns over and gets its multiple or "EXIT" written on it; wins leave the other coins open to
 * touch, and completing the round leads to the super bonus. The second scene has no logic of its
 * own: it hands pictures, sounds and times to a shared base that plays a choice between two
 * covers.
 */
#include "scenes/bonus_games/covered_super_bonus.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/registration.hpp"
#include "services/sound/universal_sounds.hpp"

namespace slots::bonus {
namespace {

/// Five coins have a multiple or "EXIT" on their backs.
class CoinGame : public PickScene {
public:
    explicit CoinGame(App& theApp)
        : PickScene(theApp, {.component = "TAVERN_BONUS_GAME_1",
                             .touchHandler = "onCoinTouch",
                             .stopsEffectsOnExit = false}) {}

private:
    static constexpr int COINS = 5;
    static constexpr auto FONT = "Cuprum-Bold";
    static constexpr double WIN_FONT_SIZE = 24;
    static constexpr double EXIT_FONT_SIZE = 22;
    static constexpr Color SHADOW = Color::grey(0.5, 0.5);
    static constexpr Color BLUE = Color::bytes(16, 56, 190);
    static constexpr Millis TURN_TIME = 300ms;
    static constexpr Millis TEXT_FADE = 500ms;
    static constexpr Millis LOSE_DELAY = 1500ms;
    static constexpr Millis SUPER_BONUS_DELAY = 2000ms;

    void build() override {
        // Coins are numbered from 1 so that they stand at 1/6 to 5/6 of the width, with equal
        // margins. `COINS + 1.0` keeps the division from being done in integers.
        for (int coin = 1; coin <= COINS; ++coin)
            addPickable(view->addSprite({once("normal", {"1", "2", "3", "8"}, TURN_TIME)},
                                        onScreen(coin / (COINS + 1.0), 0.5)));
    }

    stage::Task reveal(Choice coin) override {
        coin.sprite()->play();
        playSound(UniversalSound::cans);
        const Pick pick = take();
        // Whatever is not a win ends the round here, and the next pick stays closed.
        if (!pick.won()) {
            co_await after(TURN_TIME, "onCoinTouch_timer1");
            inscribe(coin.at(), "EXIT", EXIT_FONT_SIZE);
            // Starts after the turn, so the return comes 300 + 1500 = 1800 ms after the touch.
            co_await scope.wait(LOSE_DELAY);
            comeBackToSlotMachine();
            co_return;
        }
        // Comes before the coin has finished turning, so reveals of several coins may overlap.
        allowNextPick();
        // Set before the wait for the turn, so the change of scene comes 2000 ms after the touch
        // and not 2300. The multiple is still written in between.
        if (round().completed())
            after(SUPER_BONUS_DELAY, "onCoinTouch_timer3").then([this] { gotoSuperBonus(); });
        co_await after(TURN_TIME, "onCoinTouch_timer2");
        inscribe(coin.at(), fmt::format("x{}", pick.coefficient), WIN_FONT_SIZE);
    }

    // Writes the words twice, first the grey shadow one unit to the right and down, then the blue
    // text over it. `write` refers to the arguments, which is fine as it is used only within this
    // call.
    void inscribe(Point at, const std::string& words, double size) {
        const auto write = [&](Point where, Color color) {
            fadeIn(view->addText(app.stage, words, where, {.font = FONT, .size = size, .paint = color}),
                   TEXT_FADE);
        };
        write(at + Point{1, 1}, SHADOW);
        write(at, BLUE);
    }
};

/// One dish cover hides a roast chicken, the other its bones.
class DishGame : public CoveredSuperBonus {
public:
    // Covers are listed left to right. Win and loss each have their own picture, sound and stay,
    // with the loss leaving sooner, after 3000 ms against 5500.
    explicit DishGame(App& theApp)
        : CoveredSuperBonus(theApp,
                            {.component = "TAVERN_BONUS_GAME_2", .touchHandler = "onPlateTouchListener"},
                            {.covers = {{{"bludo", onScreen(0.27, 0.48)}, {"bludo", onScreen(0.73, 0.48)}}},
                             .openSound = "tavern_sb_open.wav",
                             .revealStep = "displaySymbolBehindPlate",
                             .win = {.frame = "chicken",
                                     .sound = "tavern_sb_win.aac",
                                     .soundTimes = {500ms},
                                     .soundStep = "displaySymbolBehindPlate_timer1",
                                     .stay = 5500ms},
                             .loss = {.frame = "bones",
                                      .offset = onScreen(0, 0.03),
                                      .sound = "tavern_sb_lose.aac",
                                      .soundTimes = {500ms},
                                      .soundStep = "displaySymbolBehindPlate_timer2",
                                      .stay = 3000ms},
                             .counterLift = 0.2 * CH}) {}
};

}  // namespace

void addTavern(App& app) {
    addPair<CoinGame, DishGame>(app, "tavern");
}

}  // namespace slots::bonus
