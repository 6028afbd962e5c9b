/*
 * Builds the two Zarizod Iru bonus scenes, which share flickering ceiling lamps, and registers
 * them as a pair. In the first, the spy walks to a safe and kicks it open; the result taken then
 * leads to loot, an explosion that ends the round, or a fire put out so that play goes on. New
 * pictures are placed behind the spy by bringing him to the front again. The second scene uses the
 * shared play of two covers, here doors, and adds locks and a man who reacts to the outcome.
 */
#include "base/random.hpp"
#include "scenes/bonus_games/covered_super_bonus.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

constexpr int SAFES = 4;
constexpr std::string_view GOLD = "elements/gold";
// Indexed by `prizeBand` in `showLoot`, so the order of the pictures matters.
constexpr Prizes LOOT{"elements/vine", "elements/folder", GOLD, "elements/cup"};
constexpr auto KICK_SOUND = "zarizod_iru_b_kick.wav";
constexpr auto LOSE_SOUND = "zarizod_iru_b_lose.wav";
constexpr auto SAVED_SOUND = "zarizod_iru_b_saved.wav";

constexpr Millis GESTURE_TIME = 600ms;
constexpr Millis FUSE_TIME = 400ms;
constexpr Millis EXPLOSION_TIME = 800ms;
constexpr Millis BLOWN_UP_DELAY = 700ms;
constexpr Millis EXTINGUISH_TIME = 1400ms;
constexpr Millis COUNTER_TIME = 3000ms;
constexpr Millis LOSE_DELAY = 4000ms;
constexpr Millis SUPER_BONUS_DELAY = 3000ms;

// Runs without end on the scene's own lifetime scope and stops with it. `screen` is held as a
// pointer throughout, so it has to live as long as that scope.
stage::Task flicker(Screen* screen, stage::SpritePtr lamp, int number) {
    stage::Scope& scope = screen->scene().lifetime;
    const std::string listener = fmt::format("randomDelaySpriteEventListener{}", number);
    // The step name differs for the first wait. Lamp 1 reports "createScene_timer1" once and
    // "randomDelaySpriteEventListener1_timer1" from then on.
    for (std::string timer = fmt::format("createScene_timer{}", number);; timer = listener + "_timer1") {
        // A new random pause of 2 to 8 seconds each time keeps two lamps from flickering together.
        co_await scope.wait(Millis(screen->app.random.between(2000, 8000)));
        screen->step(timer);
        co_await scope.play(lamp);
        screen->step(listener);
    }
}

/// A ceiling lamp that flickers now and then, for as long as its scene lives.
void addLamp(Screen& screen, const stage::ImageSheet& sheet, double x, int number) {
    stage::Sequence flickering{.name = "normal", .time = 600ms, .loopCount = 1};
    // The list ends on frame 1, so the lamp rests in the picture it started with.
    for (const int frame : {1, 2, 3, 4, 1, 3, 1})
        flickering.frames.push_back(sheet.frame(fmt::format("A{}_Layer_(lampa)_01", frame)));
    stage::SceneBase& scene = screen.scene();
    scene.lifetime.run(flicker(&screen, scene.view->addSprite({flickering}, onScreen(x, 0.15)), number));
}

/// The spy kicks open four safes of loot or dynamite. A fire extinguisher is the max-bet save.
class SafeGame : public PickScene {
public:
    explicit SafeGame(App& theApp)
        : PickScene(theApp, {.component = "ZARIZOD_IRU_BONUS_GAME_1",
                             .touchHandler = "onSafeTouch",
                             .printsTouches = true,
                             .sounds = {KICK_SOUND, LOSE_SOUND, SAVED_SOUND}}) {}

private:
    void build() override {
        announceSave("fire extinguisher");
        addLamp(*this, sheet(), 0.77, 1);
        addLamp(*this, sheet(), 0.27, 2);
        for (int safe = 0; safe < SAFES; ++safe) addPickable(show("safe", onScreen(0.22 + 0.2 * safe, 0.49)));
        spy_ = view->addSprite({still("normal", "man"), once("openning_safe", {"man1", "man2"}, GESTURE_TIME),
                                still("extinguishing_fire", "man3"), still("blown_up", "man4")},
                               onScreen(0.12, 0.69));
        extinguisher_ = show("fire", onScreen(0.29, 0.8));
        // Without the max bet the extinguisher is made invisible, not left out, so `extinguish`
        // can use the pointer in either case.
        extinguisher_->alpha = params().gainedUsingMaxBet ? 1 : 0;
    }

    // The result is taken only after the two gesture waits, 1200 ms after the start. Who allows
    // the next pick depends on the outcome: `showLoot` at once, `extinguish` at its end, and a
    // loss not at all.
    stage::Task reveal(Choice safe) override {
        print("BONUS_GAME_1: Playing safe openning sequence!");
        spy_->setPosition(safe.at() - onScreen(0.07, 0.12));
        play(spy_, "openning_safe");
        co_await after(GESTURE_TIME, "onSafeTouch_timer1");
        sounds().play(KICK_SOUND);
        co_await after(GESTURE_TIME, "onSafeTouch_timer2");

        step("onSafeTouch0");
        step("openSafe");
        showBehindSpy("safe2", safe.at());
        print("BONUS_GAME_1: Clicked on safe = {}", safe.id);
        const Pick pick = take();
        if (pick.lost()) {
            // Runs beside the wait below. The spy is blown up after 400 + 700 = 1100 ms, which
            // leaves the rest of the 4000 ms to see it.
            scope.run(explode(safe.at()));
            co_await scope.wait(LOSE_DELAY);
            comeBackToSlotMachine();
            co_return;
        }
        if (pick.saved())
            scope.run(extinguish(safe.at()));
        else
            showLoot(safe.at(), pick.coefficient);
        if (round().completed()) {
            // Also long enough for a save, whose two waits take 600 + 1400 = 2000 ms before the
            // scene changes at 3000.
            co_await after(SUPER_BONUS_DELAY, pick.saved() ? "onSafeTouch0_timer3" : "onSafeTouch0_timer4");
            gotoSuperBonus();
        }
    }

    void showLoot(Point safe, int coefficient) {
        step("showWinSymbol");
        const std::string_view loot = LOOT[prizeBand(coefficient)];
        // The gold picture is placed slightly lower than the other loot.
        showBehindSpy(loot, safe + onScreen(0, loot == GOLD ? 0.025 : 0.015));
        floatAway(showCounter(coefficient, safe - onScreen(0, 0.18)), COUNTER_TIME);
        allowNextPick();
    }

    // Plays the fuse, then the blast, then the spy's new look. The dynamite is removed just before
    // the explosion takes its place.
    stage::Task explode(Point safe) {
        step("displayLooseAnimation");
        const stage::ImagePtr dynamite = showDynamite(safe);
        co_await after(FUSE_TIME, "displayLooseAnimation_timer1");
        dynamite->removeSelf();
        view->addSprite({once("normal", numbered("elements/explosion{}", 1, 3), EXPLOSION_TIME)},
                        safe - onScreen(0, 0.03))
            ->play();
        // The explosion was added after the spy and would otherwise cover him.
        spy_->toFront();
        co_await after(BLOWN_UP_DELAY, "displayLooseAnimation_timer2");
        sounds().play(LOSE_SOUND);
        spy_->setSequence("blown_up");
    }

    // The dynamite stays unlit in the safe for 600 ms more before the spy changes pose; the
    // extinguisher then vanishes from the floor, since he is now using it.
    stage::Task extinguish(Point safe) {
        const stage::ImagePtr dynamite = showDynamite(safe);
        co_await after(GESTURE_TIME, "onSafeTouch0_timer1");
        sounds().play(SAVED_SOUND);
        spy_->setSequence("extinguishing_fire");
        extinguisher_->alpha = 0;
        co_await after(EXTINGUISH_TIME, "onSafeTouch0_timer2");
        // Puts the spy back into the last picture of the kick, "man2", without playing the
        // sequence again.
        spy_->setSequence("openning_safe");
        spy_->setFrameNumber(2);
        dynamite->setFrame(sheet().frame("elements/dinamit2"));
        // Held back until the fire is out, so a new pick cannot move the spy in the middle of it.
        allowNextPick();
    }

    // The picture is returned because the two outcomes treat it differently: `explode` removes it,
    // `extinguish` swaps its frame.
    stage::ImagePtr showDynamite(Point safe) {
        return showBehindSpy("elements/dinamit", safe + onScreen(-0.01, 0.015));
    }

    // A new picture would lie over the spy, so he is raised again after each one.
    stage::ImagePtr showBehindSpy(std::string_view frame, Point at) {
        stage::ImagePtr picture = show(frame, at);
        spy_->toFront();
        return picture;
    }

    stage::SpritePtr spy_;
    stage::ImagePtr extinguisher_;
};

/// Behind one door waits a girl, behind the other a general.
class DoorGame : public CoveredSuperBonus {
public:
    // Both outcomes stay 4700 ms and use the same offset, so the two figures stand at the same
    // place behind a door.
    explicit DoorGame(App& theApp)
        : CoveredSuperBonus(
              theApp,
              {.component = "ZARIZOD_IRU_BONUS_GAME_2",
               .touchHandler = "onDoorTouchListener",
               .background = {"bonus_sback", "sbonus"}},
              {.covers = {{{"b2closedoor", onScreen(0.27, 0.525)}, {"b2closedoor", onScreen(0.705, 0.525)}}},
               .openSound = "zarizod_iru_sb_open_door.wav",
               .revealStep = "displaySymbolBehindDoor",
               .win = {.frame = "b2girl",
                       .offset = onScreen(0, 0.025),
                       .sound = "zarizod_iru_win.wav",
                       .stay = 4700ms},
               .loss = {.frame = "b2general",
                        .offset = onScreen(0, 0.025),
                        .sound = "zarizod_iru_sb_lose.wav",
                        .soundTimes = {1200ms},
                        .stay = 4700ms},
               .counterLift = 0.29 * CH,
               .counterTime = COUNTER_TIME}) {}

private:
    void build() override {
        addLamp(*this, sheet(), 0.505, 1);
        // This override replaces the base's `build`, so it has to call it to get the doors. The
        // locks and the man are added afterwards.
        CoveredSuperBonus::build();
        // Locks are listed left to right like the doors, so that a door's id less 1 finds its
        // lock.
        for (const double x : {0.46, 0.893}) locks_.push_back(show("b2codered", onScreen(x, 0.48)));
        man_ = view->addSprite({still("normal", "b2man"), once("sad", {"b2man", "b2man1"}, GESTURE_TIME),
                                once("happy", {"b2man", "b2man2"}, GESTURE_TIME)},
                               onScreen(0.11, 0.72));
    }

    // Turns the chosen lock green and brings the man to the front, then leaves the opening to the
    // base. The base's handle is passed back so the caller can follow the same opening.
    stage::Handle uncover(const Choice& door, const stage::NodePtr& picture) override {
        locks_[door.id - 1]->setFrame(sheet().frame("b2codegreen"));
        man_->toFront();
        return CoveredSuperBonus::uncover(door, picture);
    }

    // Both sequences begin with the man's normal picture, so the change of mood starts from the
    // pose he already has.
    void onUncovered(const Pick& pick) override { play(man_, pick.won() ? "happy" : "sad"); }

    std::vector<stage::ImagePtr> locks_;
    stage::SpritePtr man_;
};

}  // namespace

void addZarizodIru(App& app) {
    addPair<SafeGame, DoorGame>(app, "zarizod_iru");
}

}  // namespace slots::bonus
