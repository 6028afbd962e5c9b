/*
 * Plays a list of recorded spins on a board whose border cells a light runs round, with small
 * reels spinning in the middle. The scene takes a record, converts it, runs the light to a cell
 * with the record's symbol, then either shows the win or takes a life, and repeats until lives or
 * records run out. One task drives this order, while timers on the scene's scope move the light,
 * reels and sounds. The light's cell carries over from spin to spin, so each run must end before
 * the next is planned.
 */
#include "rules/bonus/strawberries.hpp"

#include "platform/idle_timer.hpp"
#include "platform/platform.hpp"
#include "scenes/bonus_games/machines.hpp"
#include "scenes/bonus_games/mini_slot_machine.hpp"
#include "scenes/bonus_games/registration.hpp"

namespace slots::bonus {
namespace {

using strawberries::BOARD;
using strawberries::BoardSpin;

constexpr auto STEP_SOUND = "strawberries_b_stop.wav";
constexpr auto BINGO_SOUND = "strawberries_b_bingo.wav";
constexpr auto COUNT_SOUND = "strawberries_b_balance_count.wav";

constexpr int CELLS = static_cast<int>(BOARD.size());
// The border of an 8 by 7 grid has 2 * (8 + 7) - 4 = 26 cells, so `BOARD` needs 26 entries for the
// places to close into a ring.
constexpr int COLUMNS = 8;
constexpr int ROWS = 7;
// With 26 cells, cell 20 lies opposite cell 7, the top right corner.
constexpr int BOTTOM_LEFT_CELL = 20;
constexpr std::array SIDES{90.0, 386.0};

// Whole laps run before the distance to the chosen cell is added.
constexpr int LAPS = 3;
/// In cells per millisecond; every slow step takes `LIGHT_BRAKING` off it.
constexpr double LIGHT_SPEED = 0.028;
// The tenth slow step still has a speed of 0.028 - 0.025 = 0.003. From the twelfth on it would be
// negative, so the number of slow steps has to stay below that.
constexpr double LIGHT_BRAKING = 0.0025;

constexpr Millis REELS_STOP_TIME = 1200ms;
constexpr Millis BEAT = 400ms;
constexpr Millis NEXT_SPIN_DELAY = 1000ms;
constexpr Millis RETURN_DELAY = 3000ms;
constexpr Millis FRAMES_STAY = 1200ms;
constexpr Millis COUNTERS_STAY = 3300ms;
constexpr Millis COUNTERS_FADE = 1500ms;
// Longer than the 3300 ms stay and 1500 ms fade together, so the signs are gone when the next spin
// starts.
constexpr Millis COUNTERS_TO_NEXT_SPIN = 4900ms;
constexpr int COUNT_STEPS = 131;
constexpr int COUNT_TICKS = 16;
constexpr Millis FIRST_TICK = 90ms;
constexpr Millis TICK_PERIOD = 80ms;

/// Cells count from 0, clockwise from the top left corner.
Point placeOfCell(int cell) {
    // Only the top row and right side are worked out; the other half is their reflection through
    // the screen's centre. With 26 cells, cell 9 has column 7 and row 2, while cell 15 reflects
    // cell 2 and lands in column 5 of the bottom row, counting from 0.
    constexpr int HALF = CELLS / 2;
    const int along = cell % HALF;
    const int column = std::min(along, COLUMNS - 1);
    const Point at = onScreen((column + 0.5) / COLUMNS, (along - column + 0.5) / ROWS);
    return cell < HALF ? at : Point{CW, CH} - at;
}

int boardIdOfCell(int cell) {
    // Wraps round, so callers may pass a cell plus a distance that runs past the end of the board.
    return BOARD.at(static_cast<std::size_t>(cell % CELLS));
}

/// A light runs round the board while the mini reels spin. It plays by itself until the lives are gone.
class BoardGame : public BonusScene {
public:
    explicit BoardGame(App& theApp)
        : BonusScene(theApp, {.component = "STRAWBERRIES_BONUS_GAME_1",
                              .background = {},
                              .sounds = {STEP_SOUND, BINGO_SOUND, COUNT_SOUND}}) {}

private:
    const std::vector<StrawberriesSpinRecord>& spins() const { return params().outcome.strawberriesSpins; }

    void build() override {
        show("Layer_(center)Testo_01", onScreen(0.5, 0.5));
        slotMachine_.emplace(*this, *view, sheet());
        show("bonus_fon01", onScreen(0.5, 0.5));
        light_ = show("light_fon", {});
        displayYellowSquare();
        displayBorderSymbols();
        for (const double x : SIDES) addSide(x);
        // The round plays without touches, so the device could otherwise go to sleep during it.
        // `exitScene` switches the timer on again.
        app.platform.idleTimer.setEnabled(false);
        // The first record is taken before play begins, because its lives have to be on display
        // from the start. The counters must already exist, so `addSide` comes earlier.
        takeNextSpin();
        updateLivesCount(current_.livesCountBeforeThisSpin);
    }

    void addSide(double x) {
        step("createLivesCountCfg");
        lives_.push_back(addCounter(*view, {.name = "livesCount",
                                            .font = bitmapFont("iz_gold_30_60"),
                                            .at = {x, 92},
                                            .maxWidth = fromArt(290),
                                            .charSize = fromArt(30, 60)}));
        berries_.push_back(view->addSprite(
            {endless("calm", numbered("berry_calm_{}", 1, 6), 900ms),
             endless("happy", numbered("berry_happy_{}", 1, 6), 500ms), still("sad", "berry_sad")},
            {x, 215}));
    }

    void begin() override { scope.run(playSpins()); }

    void exitScene() override {
        BonusScene::exitScene();
        app.platform.idleTimer.setEnabled(true);
    }

    /// The reels' timers have all ended with the exit event.
    void destroyScene() override { print("SLOT_MACHINE: Cleanup! Removing timers, total = 0"); }

    /// Converts the next record for the board; false when there is none.
    bool takeNextSpin() {
        if (taken_ == spins().size()) return false;
        step("reMapValuesInCurrentSpinData");
        const StrawberriesSpinRecord& record = spins()[taken_++];
        current_ = strawberries::toBoardSpin(record, params().totalBet);
        currentPays_ = record.win > Credits{};
        return true;
    }

    stage::Task playSpins() {
        for (bool more = true; more;) {
            // A copy, since the exit branch takes the next record while this spin is still being
            // shown.
            const BoardSpin spin = current_;
            co_await handleSpin(spin);
            step("showSpinResults");
            // An exit with 3 lives takes the next record and shows that record's count. An exit on
            // the last life, or with no record left, shows 0 and ends the loop.
            if (spin.isExit()) {
                // The next record is taken at once; its lives show when this one's life is gone.
                more = spin.livesCountBeforeThisSpin > 1 && takeNextSpin();
                co_await loseLife(more ? current_.livesCountBeforeThisSpin : 0);
                continue;
            }
            // Has to be read before the next record is taken below, as the flag belongs to the
            // current one.
            if (currentPays_)
                co_await scope.run(showWin(spin));
            else
                co_await after(NEXT_SPIN_DELAY, "showSpinResults_timer1");
            more = takeNextSpin();
        }
        // The result is worked out from the whole list of records, not added up during play.
        returnToMachine(strawberries::resultOf(spins(), params().totalBet));
    }

    /// Completes with the light's last step.
    stage::Handle handleSpin(const BoardSpin& spin) {
        step("handleSpin");
        setMood("calm");
        slotMachine_->onSpin();
        playSound(UniversalSound::tarvik_spin);
        after(REELS_STOP_TIME, "handleSpin_timer1").then([this, tiles = spin.tilePositions] {
            slotMachine_->gotoNewState(tiles);
        });

        const int slowSteps = app.random.between(9, 10);
        // The slow steps are part of the distance, not extra. With 26 cells, a target 5 cells
        // ahead and 9 slow steps, there are 78 + 5 - 9 = 74 fast steps, and the 83 steps together
        // end on the target.
        const int fastSteps = LAPS * CELLS + getAmountOfMovementsToSymbol(spin.boardId) - slowSteps;
        scope.every(
            Millis{1 / LIGHT_SPEED},
            [this] {
                step("handleSpin_timer2");
                moveYellowSquareForward();
            },
            fastSteps);
        stage::Handle last;
        for (int slow = 1; slow <= slowSteps; ++slow) {
            // The delay counts from the start of the spin. After the fast part, slow step 1 comes
            // at 1 / 0.0255 = 39 ms and step 9 at 9 / 0.0055 = 1636 ms, so the gaps keep widening.
            const Millis time{fastSteps / LIGHT_SPEED + slow / (LIGHT_SPEED - LIGHT_BRAKING * slow)};
            // Later steps have longer delays, so the handle left after the loop is that of the
            // final step.
            last = scope.after(time, [this] {
                step("handleSpin_timer3");
                moveYellowSquareForward();
                sounds().play(STEP_SOUND);
            });
        }
        return last;
    }

    // Collects the distance to each cell with this id and picks one at random. Distances start at
    // 1, so the cell under the light counts as a full lap; when nothing matches, a full lap is
    // used too.
    int getAmountOfMovementsToSymbol(int boardId) {
        step("getAmountOfMovementsToSymbol");
        std::vector<int> distances;
        for (int distance = 1; distance <= CELLS; ++distance)
            if (boardIdOfCell(cell_ + distance) == boardId) distances.push_back(distance);
        print("BONUS_GAME_1: Found {} elements of type = [{}], picking one randomly", distances.size(),
              boardId);
        const int distance = distances.empty() ? CELLS : app.random.pick(distances);
        print("BONUS_GAME_1: Picked {}!", distance);
        return distance;
    }

    // The new count appears after 400 ms, well before the returned wait ends. That wait is 1000 ms
    // if play goes on and 3000 ms if the game is over.
    stage::Handle loseLife(int livesLeft) {
        setMood("sad");
        after(BEAT, "showSpinResults_timer2").then([this, livesLeft] { updateLivesCount(livesLeft); });
        return after(livesLeft > 0 ? NEXT_SPIN_DELAY : RETURN_DELAY, "showSpinResults_timer3");
    }

    // Takes the spin by value, because the coroutine is suspended many times and a reference would
    // have to outlive all of that.
    stage::Task showWin(BoardSpin spin) {
        const stage::GroupPtr redSquares = view->addGroup();
        for (const int reel : spin.winningReels) {
            co_await after(BEAT, "showSpinResults_timer4");
            step("showWinningSymbol");
            redSquares->insert(show("ramka", MiniSlotMachine::resultPlace(reel)));
            sounds().play(BINGO_SOUND);
            if (reel == spin.winningReels.front()) setMood("happy");
        }
        // One blink: the frames go off for a beat, then come back and stay.
        for (const bool visible : {false, true}) {
            co_await after(BEAT, "showSpinResults_timer5");
            redSquares->isVisible = visible;
        }
        co_await after(FRAMES_STAY, "showSpinResults_timer6");
        redSquares->removeSelf();
        co_await after(BEAT, "showSpinResults_timer7");
        // The signs count at the same time, so a single fixed wait covers them however many reels
        // won.
        for (const int reel : spin.winningReels) countWin(reel, spin.winPerReel);
        co_await after(COUNTERS_TO_NEXT_SPIN, "showSpinResults_timer8");
    }

    void countWin(int reel, Credits amount) {
        const double width = fromArt(290);
        const stage::GroupPtr sign = view->addGroup(MiniSlotMachine::resultPlace(reel) - Point{0, 50});
        sign->insert(show("win_plate", {}));
        const CounterPtr counter = addCounter(*sign, {.name = "winCounter",
                                                      .font = bitmapFont("iz_gold_100_200"),
                                                      .at = {width / 2, 0},
                                                      .refPoint = RIGHT_MIDDLE,
                                                      .maxWidth = width,
                                                      .charSize = fromArt(50, 100),
                                                      .amountOfShifts = COUNT_STEPS,
                                                      .useRandomEndings = true});
        // Draws zero first, so the count runs up from nothing.
        counter->drawValue(Credits{});
        counter->countToNewValue(amount);
        // Sixteen ticks, the last at 90 + 15 * 80 = 1290 ms.
        for (int tick = 0; tick < COUNT_TICKS; ++tick)
            after(FIRST_TICK + TICK_PERIOD * tick, "showSpinResults_timer9").then([this] {
                sounds().play(COUNT_SOUND);
            });
        // The sign is removed as a whole, with plate and counter, since both were inserted into
        // its group.
        scope.tween(sign, {.alpha = 0}, COUNTERS_FADE, {.delay = COUNTERS_STAY}).then([this, sign] {
            step("showSpinResults_transition1");
            sign->removeSelf();
        });
    }

    void displayBorderSymbols() {
        step("displayBorderSymbols");
        for (int cell = 0; cell < CELLS; ++cell) {
            step("displayBorderSymbol");
            // A cell without a pay is an exit cell.
            const int pay = strawberries::payForBoardId(boardIdOfCell(cell));
            show(pay > 0 ? fmt::format("x{}", pay) : "exit", placeOfCell(cell));
        }
    }

    void moveYellowSquareForward() {
        step("moveYellowSquareForward");
        cell_ = (cell_ + 1) % CELLS;
        displayYellowSquare();
    }

    void displayYellowSquare() {
        step("displayYellowSquare");
        light_->setPosition(placeOfCell(cell_));
    }

    void updateLivesCount(int lives) {
        step("updateLivesCount");
        // Both sides show the same number.
        for (const CounterPtr& counter : lives_) counter->drawValue(Credits{lives});
    }

    // The mood must be one of the sequence names given in `addSide`.
    void setMood(std::string_view mood) {
        for (const stage::SpritePtr& berry : berries_) play(berry, mood);
    }

    std::size_t taken_ = 0;
    BoardSpin current_{};
    // Belongs to the record behind `current_` and is set together with it.
    bool currentPays_ = false;
    // Empty until `build`, which passes it the scene's view and sheet.
    std::optional<MiniSlotMachine> slotMachine_;
    stage::ImagePtr light_;
    // Where the light stands now. It is kept between spins, and the next distance is measured from
    // it.
    int cell_ = BOTTOM_LEFT_CELL;
    std::vector<CounterPtr> lives_;
    std::vector<stage::SpritePtr> berries_;
};

}  // namespace

void addStrawberries(App& app) {
    addScene<BoardGame>(app, "strawberries", "bonusGame1");
}

}  // namespace slots::bonus
