/*
 * Runs two picking games set in a garage, one with boxes of prizes and one with locks and keys. In
 * both, build() creates a round from the scene's parameters and the shared garage data, and that
 * round, not the object touched, decides what a pick brings. A touch asks the round for the result
 * and starts a coroutine that plays the animation and sounds. The coroutine then either lets the
 * player go on or schedules the return to the slot machine with the picks made. Input stays off
 * while a result is being shown, so the steps of two picks don't mix.
 */
#include "rules/bonus/garage_rounds.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/registration.hpp"
#include "services/shared_state.hpp"

namespace slots::bonus {
namespace {

/// What both games have: the mechanic, the row of tyres in front, and the red counters.
class GarageScene : public BonusScene {
protected:
    GarageScene(App& theApp, Setup setup) : BonusScene(theApp, inGarage(std::move(setup))) {}

    // Hands out the shared record itself, not a copy, so each redraw reads its current state.
    CustomGarageData& garage() const { return app.shared.customGarageData; }

    void addMechanic(Point at) {
        constexpr auto BOUNCE = stage::LoopDirection::bounce;
        mechanic_ = view->addSprite({endless("calm", numbered("mechanic_calm_{}", 1, 3), 1600ms, BOUNCE),
                                     endless("happy", numbered("mechanic_happy_{}", 1, 3), 500ms, BOUNCE),
                                     endless("sad", numbered("mechanic_sad_{}", 1, 3), 900ms, BOUNCE)},
                                    at);
        mechanic_->play();
    }
    // The mood must be one of the sequence names given in addMechanic: "calm", "happy" or "sad".
    void setMood(std::string_view mood) { play(mechanic_, mood); }
    stage::ImagePtr addStrip() { return show("top_shiny", {CW / 2, CH - 16}); }

private:
    // Static because it runs before the base class is constructed; it fills in the settings that
    // both games share.
    static Setup inGarage(Setup setup) {
        setup.font = "iz_red_100_200";
        setup.stopsEffectsOnExit = false;
        return setup;
    }

    stage::SpritePtr mechanic_;
};

/// Five boxes hide a prize or a STOP sign. Five tools of a kind pay their sum once more.
class BoxesGame : public GarageScene {
public:
    explicit BoxesGame(App& theApp)
        : GarageScene(theApp, {.component = "MY_GARAGE_BOXES_BONUS",
                               .touchHandler = "onBoxTouch",
                               .sheet = "boxesBonusGame",
                               .background = {"boxesBonusGame_back", "bonus_fon"},
                               .sounds = {OPEN_SOUND, LOSE_SOUND, TOOL_SOUND}}) {}

private:
    static constexpr auto OPEN_SOUND = "gar_bonusbox_open.aac";
    static constexpr auto LOSE_SOUND = "gar_bonusbox_lose.aac";
    static constexpr auto TOOL_SOUND = "gar_key_music4upcontinium.aac";

    static constexpr int BOXES = 5;
    static constexpr double SCALE = 0.9;
    static constexpr Millis REVEAL_TIME = 660ms;
    static constexpr Millis COMPLETION_TIME = 600ms;
    static constexpr Millis STOP_SIGN_TIME = 400ms;
    static constexpr Millis STOP_SIGN_REST = 200ms;
    static constexpr Millis LOSE_DELAY = 3500ms;
    static constexpr Millis RETURN_DELAY = 3000ms;

    // The x is a share of the screen width, used alike for the plate, the red marks and the label,
    // so that they line up.
    struct Column {
        GarageTool tool;
        std::string_view plate;
        std::string_view label;
        double x;
    };
    static constexpr std::array<Column, 3> COLUMNS{
        {{GarageTool::Wrench, "fon_klyuch", "wrenchesLabel", 0.351},
         {GarageTool::Hammer, "fon_kuvalda", "hammerLabel", 0.5},
         {GarageTool::Saw, "fon_nozhovka", "sawLabel", 0.649}}};

    // Picks the picture for a prize. The thresholds run from high to low and the first one reached
    // wins: 16 misses 23 and 18, reaches 15 and gets picture 6. A value below 5 falls through to
    // picture 5.
    static std::string prizeFrame(int value) {
        constexpr std::array<std::pair<int, int>, 6> PICTURES_FROM{
            {{23, 4}, {18, 8}, {15, 6}, {12, 3}, {8, 7}, {5, 2}}};
        for (const auto& [least, picture] : PICTURES_FROM)
            if (value >= least) return fmt::format("simbol_bonus_{}", picture);
        return "simbol_bonus_5";
    }

    void build() override {
        round_.emplace(params().outcome.bonusGame1, garage());
        collection_ = view->addGroup();
        for (const Column& column : COLUMNS) show(column.plate, onScreen(column.x, 0.51));
        addMechanic({64, 142});
        // Both sequences start with "korobka_1", the closed box, so a box looks the same whatever
        // it will turn out to hold. Frames 2 to 6 belong to the losing sequence, which is why this
        // one jumps to 7.
        const std::vector<std::string> opening{"korobka_1", "korobka_7", "korobka_8", "korobka_9",
                                               "korobka_10"};
        for (int number = 1; number <= BOXES; ++number) {
            // The centres run from 0.12 of the width for box 1 to 0.88 for box 5.
            const stage::SpritePtr box = view->addSprite(
                {once("win", opening, 600ms), once("lose", numbered("korobka_{}", 1, 6), 500ms)},
                onScreen(0.19 * number - 0.07, 0.74));
            box->setScale(SCALE);
            // The box is captured weakly so that the callback itself does not keep it alive.
            offer(box, fmt::format("pick{}", number),
                  [this, closed = std::weak_ptr(box)](const stage::TouchEvent&) {
                      sounds().play(OPEN_SOUND);
                      // No box number is passed: the round gives its next result whichever box was
                      // touched.
                      const Pick pick = round_->openBox().value();
                      scope.run(pick.lost() ? showStop(closed.lock())
                                            : displayWinSymbol(closed.lock(), pick.coefficient));
                  });
        }
        strip_ = addStrip();
        drawCollection();
    }

    // Shows a prize: the box opens over it for 660 ms and is then removed, which leaves the
    // picture and its counter. Only after that are the tools redrawn, a full set paid, and input
    // given back or the game ended.
    stage::Task displayWinSymbol(stage::SpritePtr box, int value) {
        step("displayWinSymbol");
        const Point at = box->position();
        show(prizeFrame(value), at + onScreen(0, 0.03))->setScale(SCALE);
        // The prize was added last and would cover the box, so the box is raised above it, and
        // then the strip above the box.
        box->toFront();
        strip_->toFront();
        play(box, "win");
        setMood("calm");
        co_await after(REVEAL_TIME, "displayWinSymbol_timer1");

        box->removeSelf();
        showCounter(value, at + onScreen(0.05, -0.1));
        setMood("happy");
        drawCollection();
        if (toolForValue(value)) sounds().play(TOOL_SOUND);
        if (round_->completedTool()) {
            // The drawing just made still shows the full set. The pause gives the player time to
            // see it before the payment changes the data and the column is drawn again.
            co_await scope.wait(COMPLETION_TIME);
            round_->payCompletedTool();
            drawCollection();
        }
        // Input returns only if picks remain; after the last one it stays off until the scene is
        // left.
        userActionEnabled = !round_->picks().over();
        if (round_->picks().over()) comeBackToSlotMachine(RETURN_DELAY);
    }

    // Shows the STOP sign just above the opened box, still for 200 ms and then bouncing. Input is
    // not switched on again, since this result ends the game.
    stage::Task showStop(stage::SpritePtr box) {
        play(box, "lose");
        co_await after(STOP_SIGN_TIME, "onBoxTouch_timer1");
        sounds().play(LOSE_SOUND);
        setMood("sad");
        stopSign_ = view->addSprite(
            {still("normal", "stop_1"), endless("bouncing", numbered("stop_{}", 2, 3), 700ms)},
            box->position() - onScreen(0, 0.1));
        stopSign_->setScale(SCALE);
        strip_->toFront();
        co_await after(STOP_SIGN_REST, "onBoxTouch_timer2");
        play(stopSign_, "bouncing");
        comeBackToSlotMachine(LOSE_DELAY);
    }

    // Rebuilds the marks and counters from the garage data instead of changing them, so it can be
    // called after any change and leaves no old marks behind.
    void drawCollection() {
        step("updateVisualElementsAccordingToCustomGarageData");
        collection_->removeChildren();
        for (const Column& column : COLUMNS) {
            const ToolCollection& tools = garage().tools(column.tool);
            for (int mark = 0; mark < tools.count; ++mark) {
                step("createRedSquare");
                // Marks stack upwards: the first is at 0.4 of the height, the third at 0.4 -
                // 0.1166 = 0.2834. Putting them in the group lets the next redraw remove them.
                collection_->insert(show("red_kv", onScreen(column.x, 0.4 - 0.0583 * mark)));
            }
            addCounter(*collection_, {.name = std::string(column.label),
                                      .font = bitmapFont("iz_gold_100_200"),
                                      .at = onScreen(column.x, 0.085),
                                      .maxWidth = fromArt(200),
                                      .charSize = fromArt(50, 100)})
                ->drawValue(Credits{tools.bets});
        }
    }

    void comeBackToSlotMachine(Millis delay) {
        BonusScene::comeBackToSlotMachine(delay, round_->picks(), [this] {
            // There is a sign only if the round ended on STOP; after a run of prizes the pointer
            // is null.
            if (stopSign_) {
                stopSign_->pause();
                stopSign_->alpha = 0.1;
            }
        });
    }

    // Empty until build(), because the round needs the scene's parameters.
    std::optional<BoxesRound> round_;
    stage::GroupPtr collection_;
    stage::ImagePtr strip_;
    stage::SpritePtr stopSign_;
};

/// Five locks, opened from the bottom up with a key from one of two boxes, keep a car behind the doors.
class KeysGame : public GarageScene {
public:
    explicit KeysGame(App& theApp)
        : GarageScene(theApp, {.component = "MY_GARAGE_KEYS_BONUS",
                               .touchHandler = "onBoxClickEvent",
                               .sheet = "keysBonusGame",
                               .background = {"keysBonusGame_back", "superbonus_fon"},
                               .sounds = {TICK_SOUND, TOCK_SOUND, OPEN_SOUND, LOSE_SOUND, WIN_SOUND}}) {}

private:
    static constexpr auto TICK_SOUND = "gar_key_2.wav";
    static constexpr auto TOCK_SOUND = "gar_key_1.wav";
    static constexpr auto OPEN_SOUND = "gar_bonus_key_open.wav";
    static constexpr auto LOSE_SOUND = "gar_bonus_key_open_lose.aac";
    static constexpr auto WIN_SOUND = "garage_sbonus_win.aac";

    static constexpr int LOCKS = 5;
    // Used for both the locks and the row of boxes, so that each row stays level with its lock.
    static constexpr double LOCK_PITCH = 0.121;
    static constexpr Millis FADE_TIME = 300ms;
    static constexpr Millis COUNTER_FADE = 400ms;
    static constexpr Millis KEY_TURN_TIME = 400ms;
    static constexpr Millis OPENING_TIME = 1300ms;
    static constexpr Millis NEXT_LOCK_PAUSE = 100ms;
    static constexpr Millis LOCKS_STAY = 500ms;
    static constexpr Millis DOORS_DELAY = 800ms;
    static constexpr Millis LOSE_SOUND_DELAY = 300ms;
    static constexpr Millis LOSE_DELAY = 3000ms;
    static constexpr Millis WIN_DELAY = 6000ms;
    static constexpr Millis BOB_TIME = 1000ms;

    // Unscoped, so that a side can index the arrow and box arrays directly.
    enum Side : std::size_t { LEFT, RIGHT };

    void build() override {
        round_.emplace(params().outcome.bonusGame1, garage());
        // The car is added before the doors, which therefore cover it until they change to their
        // second picture.
        car_ = show("gaz-21b", onScreen(0.5, 0.5));
        doors_ = view->addSprite({still("1", "dveri_1"), still("2", "dveri_2")}, onScreen(0.5, 0.5));
        addMechanic({42, 240});
        addStrip();
        for (int lock = 0; lock < LOCKS; ++lock)
            locks_.push_back(view->addSprite({once("normal", numbered("zamok_{}", 1, 7), 900ms)},
                                             onScreen(0.5, 0.722 - LOCK_PITCH * lock)));
        winTexts_ = view->addGroup();
        // Without a usable key, superKey_ stays null, and begin() relies on that to skip the
        // animation.
        if (!round_->canUseSuperKey()) return;
        superKey_ = show("super_key_bonus", onScreen(0.87, 0.26));
        winTexts_->insert(superKey_);
        superKey_->setTouchListener([this](const stage::TouchEvent& event) {
            step("onSuperKeyTouchEvent");
            // Input is checked here as well, because the key stays on screen while a row fades or
            // a lock opens.
            if (userActionEnabled && onRelease(event.phase) && round_->canUseSuperKey()) useSuperKey();
            return true;
        });
    }

    void begin() override {
        // Input stays off until the first row has faded in; proceedToLock switches it on.
        userActionEnabled = false;
        proceedToLock();
        if (superKey_) animateSuperKeyUpDown(2);
    }

    // Moves the key by a relative distance and then calls itself with the opposite sign, so the
    // key goes 2 down and 2 up, a second each way, for as long as the scope lives.
    void animateSuperKeyUpDown(double move) {
        step("animateSuperKeyUpDown");
        stepAfter(scope.tween(superKey_, {.y = move}, BOB_TIME,
                              {.easing = stage::Easing::inOutQuad, .delta = true}),
                  "animateSuperKeyUpDown_transition")
            .then([this, move] { animateSuperKeyUpDown(-move); });
    }

    // Builds the arrows and boxes for the next lock. The row's height comes from the number of
    // picks made: 0.686 for the first lock, 0.686 - 0.242 = 0.444 after two picks. Input is
    // enabled once the row is fully visible.
    void proceedToLock() {
        step("proceedToLock");
        row_ = view->addGroup(onScreen(0, 0.686 - LOCK_PITCH * round_->picks().picksMade()));
        // The two sequences hold the same frames in opposite order, so the arrows blink in turn.
        arrows_ = {
            row_->addSprite({endless("normal", {"arrows_1", "arrows_2"}, 1300ms)}, onScreen(0.45, 0)),
            row_->addSprite({endless("normal2", {"arrows_2", "arrows_1"}, 1300ms)}, onScreen(0.55, 0))};
        arrows_[RIGHT]->xScale = -1;
        // Only one arrow has a listener, since two would double the ticking. The count lives in
        // the lambda, so each row starts again with TICK_SOUND.
        arrows_[LEFT]->setSpriteListener([this, ticks = 0](const stage::SpriteEvent&) mutable {
            step("proceedToLock_spriteEvent");
            sounds().play(ticks++ % 2 == 0 ? TICK_SOUND : TOCK_SOUND);
        });
        for (const stage::SpritePtr& arrow : arrows_) arrow->play();
        addBox(LEFT, "boxes_left_", 0.26);
        addBox(RIGHT, "boxes_right_", 0.74);
        // The new row was added on top, so the earlier winnings and the super key have to be
        // raised again.
        winTexts_->toFront();
        setMood("calm");
        stepAfter(fadeIn(row_, FADE_TIME), "proceedToLock_transition1").then([this] {
            userActionEnabled = true;
        });
    }

    // Frame 1 is the closed box, 3 the one shown on a win and 2 the one shown on a loss. Either
    // sequence starts closed, so nothing shows before the pick.
    void addBox(Side side, const std::string& frames, double x) {
        boxes_[side] = row_->addSprite(
            {once("win", {frames + "1", frames + "3"}, {}), once("lose", {frames + "1", frames + "2"}, {})},
            onScreen(x, 0));
        offer(boxes_[side], side == LEFT ? "pick1" : "pick2", [this, side](const stage::TouchEvent&) {
            const Pick pick = round_->openLock().value();
            openBox(side, pick.won());
            if (pick.won())
                scope.run(openLock(side, pick.coefficient));
            else
                lose();
        });
    }

    // Plays the left box as a winning one, but passes no value, so the lock opens without a prize
    // counter. The round must record the key before openLock starts, because the lock to open is
    // found from the number of picks.
    void useSuperKey() {
        step("onBoxClickEvent");
        userActionEnabled = false;
        round_->useSuperKey();
        stepAfter(fadeOut(superKey_), "onBoxClickEvent_transition1");
        openBox(LEFT, true);
        scope.run(openLock(LEFT, std::nullopt));
    }

    void openBox(Side side, bool holdsKey) {
        playSound(UniversalSound::buttonPressed);
        // The arrows stop on a fixed frame. As their sequences are reversed, the same frame number
        // gives them different pictures: for LEFT the left arrow shows "arrows_1" and the right
        // "arrows_2", for RIGHT the other way round. The chosen side thus has "arrows_1" in both
        // cases.
        for (const stage::SpritePtr& arrow : arrows_) {
            arrow->pause();
            arrow->setFrameNumber(side == LEFT ? 1 : 2);
        }
        play(boxes_[side], holdsKey ? "win" : "lose");
        setMood(holdsKey ? "happy" : "sad");
    }

    // Opens the current lock, then goes on to the next row or to the doors. An empty value means
    // the super key was used; it changes the step names and leaves out the counter.
    stage::Task openLock(Side side, std::optional<int> value) {
        co_await after(KEY_TURN_TIME, value ? "onBoxClickEvent_timer3" : "onBoxClickEvent_timer1");
        sounds().play(OPEN_SOUND);
        // The pick is already counted, so the first one gives index 0, the lowest lock.
        locks_.at(static_cast<std::size_t>(round_->picks().picksMade() - 1))->play();
        co_await after(OPENING_TIME, value ? "onBoxClickEvent_timer4" : "onBoxClickEvent_timer2");
        if (value) {
            // The box's position is relative to its row, so the two are added to place the counter
            // in the view. It is kept in winTexts_, not in the row, to outlast the row's removal.
            const CounterPtr counter =
                showCounter(*value, row_->position() + boxes_[side]->position() + onScreen(0, 0.01));
            winTexts_->insert(counter);
            stepAfter(fadeIn(counter, COUNTER_FADE), "onBoxClickEvent_transition2");
        }
        const bool allOpen = round_->picks().completed();
        step(allOpen ? "proceedToWin" : "gotoNextLock");
        co_await fadeOut(row_);
        step(allOpen ? "proceedToWin_transition1" : "gotoNextLock_transition1");
        // The row goes only after its fade has ended, and before proceedToLock puts a new one in
        // row_.
        row_->removeSelf();
        if (allOpen)
            scope.run(openDoors());
        else
            after(NEXT_LOCK_PAUSE, "gotoNextLock_timer1").then([this] { proceedToLock(); });
    }

    stage::Task openDoors() {
        co_await after(LOCKS_STAY, "proceedToWin_timer1");
        for (const stage::SpritePtr& lock : locks_) stepAfter(fadeOut(lock), "proceedToWin_transition2");
        stepAfter(fadeOut(winTexts_), "proceedToWin_transition3");
        // The 800 ms outlast the 300 ms fades, so the locks and counters are gone when the doors
        // change.
        co_await after(DOORS_DELAY, "proceedToWin_timer2");
        doors_->setSequence("2");
        sounds().play(WIN_SOUND);
        const CounterPtr counter = addCounter(*view, {.name = "carCounter",
                                                      .font = bitmapFont("iz_red_100_200"),
                                                      .at = onScreen(0.555, 0.619),
                                                      .maxWidth = fromArt(200),
                                                      .charSize = fromArt(45, 90)});
        counter->drawValue(Credits{KeysRound::ALL_LOCKS_COEFFICIENT});
        stepAfter(fadeIn(counter, COUNTER_FADE), "proceedToWin_transition4");
        comeBackToSlotMachine(WIN_DELAY);
    }

    // Both delays count from now: the sound comes after 300 ms, the return after 3000 ms.
    void lose() {
        after(LOSE_SOUND_DELAY, "onBoxClickEvent_timer5").then([this] { sounds().play(LOSE_SOUND); });
        car_->removeSelf();
        comeBackToSlotMachine(LOSE_DELAY);
    }

    void comeBackToSlotMachine(Millis delay) { BonusScene::comeBackToSlotMachine(delay, round_->picks()); }

    // Changes only the transparency; the node stays in its group. The handle can be awaited or
    // tied to a named step.
    stage::Handle fadeOut(const stage::NodePtr& node) { return scope.tween(node, {.alpha = 0}, FADE_TIME); }

    std::optional<KeysRound> round_;
    stage::ImagePtr car_;
    stage::ImagePtr superKey_;
    stage::SpritePtr doors_;
    std::vector<stage::SpritePtr> locks_;
    // Holds what stays from lock to lock, the counters and the super key, so that one fade clears
    // it all before the doors open.
    stage::GroupPtr winTexts_;
    /// The arrows and boxes beside the current lock.
    stage::GroupPtr row_;
    std::array<stage::SpritePtr, 2> arrows_;
    std::array<stage::SpritePtr, 2> boxes_;
};

}  // namespace

void addMyGarage(App& app) {
    addScene<BoxesGame>(app, "my_garage", "boxesBonus");
    addScene<KeysGame>(app, "my_garage", "keysBonus");
}

}  // namespace slots::bonus
