/*
 * Runs the colour-guessing double game. A suit is chosen before the player guesses and lies under
 * a flickering back; a guess is judged and saved at once, and only then do the coroutines play the
 * turn. After a win the card flies into the history row and a new one is chosen, while a loss
 * leads back to the machine. The history lives in the app's shared state, so it outlasts the
 * scene.
 */
#include "scenes/double_game/video_double_game.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "content/font_service.hpp"
#include "services/shared_state.hpp"
#include "stage/sprite.hpp"

namespace slots {
namespace {

using stage::Easing;

constexpr Point CARD_PLACE{240, 174};
constexpr Point COIN_OFFSET{125, 0};
constexpr Point TAKE_BUTTON{240, 282};
constexpr Point TAKE_CAPTION = TAKE_BUTTON + Point{-90, -1};
constexpr Point WIN_COUNTER = TAKE_BUTTON + Point{88, 6};
constexpr Point FIRST_HISTORY_SLOT{134, 58};
constexpr double HISTORY_PITCH = 53;
constexpr double HISTORY_SCALE = 0.575;
constexpr double FLIGHT_SCALE = 1.3;

constexpr Millis FLICKER_TIME = 600ms;
constexpr Millis SUSPENSE_TIME = 1000ms;
constexpr Millis HALF_TURN_TIME = 500ms;
constexpr Millis FLIGHT_TIME = 400ms;
constexpr Millis SHIFT_DELAY = 200ms;
constexpr Millis SHIFT_TIME = 250ms;
// 200 + 250 + 100 = 550 ms, which covers the delayed shift of the history and leaves 100 ms of
// rest.
constexpr Millis MOVE_TIME = SHIFT_DELAY + SHIFT_TIME + 100ms;

Point historySlot(std::size_t index) {
    // Slot 0, the newest card, is at x 134 and slot 1 at 187.
    return FIRST_HISTORY_SLOT + Point{HISTORY_PITCH * static_cast<double>(index), 0};
}

}  // namespace

void VideoDoubleGame::createScene(const DoubleGameParams& params) {
    print("DOUBLE_GAME_createScene");
    sheet_ = getImageSheet("ombrel_double", "double");
    view->addImage(getJPGImageSheet("ombrel_double", "double_back").frame("Double_Center_01"),
                   onScreen(0.5, 0.5));
    addControls(params.currentWin);
    addCards();
    applyIphone5MaskIfNeeded(*view);

    // Filled with random suits only when there is no history yet. An existing one is kept, so the
    // row looks the same on the next visit.
    if (std::optional<CardHistory>& history = app.shared.ombrelDoubleGameCardOrder; !history)
        std::ranges::generate(history.emplace(), [this] { return app.random.pick(SUITS); });
    layOutHistory();
    chooseWinningCard();
}

void VideoDoubleGame::willEnterScene(const DoubleGameParams& /*params*/) {
    step("willEnterScene");
}

void VideoDoubleGame::enterScene(const DoubleGameParams& /*params*/) {
    // The winning card was already chosen in `createScene`, so a guess can be judged from here on.
    setUserActionEnabled(true);
}

void VideoDoubleGame::exitScene() {
    // Without its listener the flickering card no longer makes a sound while the scene is being
    // left.
    faceDownCard_->setSpriteListener(nullptr);
}

void VideoDoubleGame::addControls(Credits spinWin) {
    // The coins lie on either side of the card, at x 240 - 125 = 115 and 240 + 125 = 365.
    addTableButton(
        sheet_,
        {.name = "redCoin", .frame = "coin_red", .at = CARD_PLACE - COIN_OFFSET, .handler = "onRedCoinPress"},
        [this] { scope.run(guess(SuitColor::red)); });
    addTableButton(sheet_,
                   {.name = "blackCoin",
                    .frame = "coin_black",
                    .at = CARD_PLACE + COIN_OFFSET,
                    .handler = "onBlackCoinPress"},
                   [this] { scope.run(guess(SuitColor::black)); });
    addTableButton(
        sheet_,
        {.name = "takeBtn", .frame = "double_take", .at = TAKE_BUTTON, .handler = "onTakeWinAndGoBack"},
        [this] {
            // Comes first, so that no coin can start a guess while the scene changes.
            setUserActionEnabled(false);
            returnWithWin();
        });
    view->addImage(sheet_.frame("take_text"), TAKE_CAPTION)->anchorX = 0;
    stake(spinWin, VIDEO_MACHINE_SCENE,
          {.font = bitmapFont(FontRole::DoubleGameGold30x60), .at = WIN_COUNTER, .maxWidth = fromArt(440)});
}

// The images start without a frame. `layOutHistory` and `chooseWinningCard` give them theirs, so
// this must run before both.
void VideoDoubleGame::addCards() {
    for (std::size_t slot = 0; slot < lastCard_.size(); ++slot) {
        lastCard_[slot] = view->addImage({});
        lastCard_[slot]->name = fmt::format("lastCard{}", slot + 1);
        lastCard_[slot]->setScale(HISTORY_SCALE);
    }
    winningCard_ = view->addImage({});
    winningCard_->name = "winningCard";
    const stage::Sequence flicker{"flicker", sheet_.frames({"player_card_black", "player_card_red"}),
                                  FLICKER_TIME};
    faceDownCard_ = view->addSprite({flicker}, CARD_PLACE);
    faceDownCard_->setSpriteListener(
        [this](const stage::SpriteEvent& /*event*/) { playSound(UniversalSound::cards); });
}

stage::Frame VideoDoubleGame::faceOf(Suit suit) const {
    // Indexed by the suit's numeric value, so the order must match the enumerators of `Suit`, and
    // a new suit needs an entry here.
    constexpr std::array FRAMES{"card_clubs", "card_hearts", "card_diamonds", "card_spades"};
    return sheet_.frame(FRAMES[static_cast<std::size_t>(suit)]);
}

// Besides the frames it restores position and opacity, which `moveCards` has changed.
void VideoDoubleGame::layOutHistory() {
    for (std::size_t slot = 0; slot < lastCard_.size(); ++slot) {
        lastCard_[slot]->setFrame(faceOf(app.shared.ombrelDoubleGameCardOrder->at(slot)));
        lastCard_[slot]->setPosition(historySlot(slot));
        lastCard_[slot]->alpha = 1;
    }
}

void VideoDoubleGame::addWinningCardToHistory() {
    CardHistory& history = *app.shared.ombrelDoubleGameCardOrder;
    // Moves each suit one slot back and drops the last: a, b, c with a new x becomes x, a, b.
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = winningCardSelection_;
}

// The card lies mirrored under its back, as a real one does, and reads normally once it has been turned.
void VideoDoubleGame::chooseWinningCard() {
    step("chooseWinningCard");
    winningCardSelection_ = app.random.pick(SUITS);
    winningCard_->setFrame(faceOf(winningCardSelection_));
    // `moveCards` leaves the card small, rotated and in the history row, so its whole placement is
    // set again.
    winningCard_->setPosition(CARD_PLACE);
    winningCard_->rotation = 0;
    winningCard_->xScale = -1;
    winningCard_->yScale = 1;

    // `turnCards` has narrowed the back to nothing, and `moveCards` has put the winning card in
    // front, so both are undone before the flicker restarts.
    faceDownCard_->xScale = 1;
    faceDownCard_->toFront();
    faceDownCard_->setSequence("flicker");
    faceDownCard_->play();
}

stage::Task VideoDoubleGame::guess(SuitColor color) {
    // Must precede the first wait, or another press could judge the same card twice.
    setUserActionEnabled(false);
    step("checkWinningCard");
    const GambleOutcome outcome = guessColor(color, winningCardSelection_);
    if (outcome == GambleOutcome::won) {
        winDeal();
    } else {
        loseWin();
    }
    step("stopCards");
    // Freezes the flicker on its present frame for the second of suspense.
    faceDownCard_->pause();
    co_await scope.wait(SUSPENSE_TIME);
    co_await turnCards();
    co_await logicOnWinOrLose(outcome);
}

// For 500 ms the back narrows to nothing while the mirrored face goes from -1 to 0 in step with
// it. Then the face alone widens from 0 to 1, which makes it readable. Both first tweens last
// equally long, so awaiting one is enough.
stage::Task VideoDoubleGame::turnCards() {
    step("turnCards");
    scope.tween(faceDownCard_, {.xScale = 0}, HALF_TURN_TIME, {Easing::inExpo});
    co_await scope.tween(winningCard_, {.xScale = 0}, HALF_TURN_TIME, {Easing::inExpo});
    co_await scope.tween(winningCard_, {.xScale = 1}, HALF_TURN_TIME, {Easing::outExpo});
}

stage::Task VideoDoubleGame::logicOnWinOrLose(GambleOutcome outcome) {
    step("logicOnWinOrLose");
    if (outcome == GambleOutcome::won) {
        // The win was saved in `guess`, but the counter shows it only now that the card has been
        // turned.
        showCurrentWin();
        co_await moveCards();
        resetCards();
        co_return;
    }
    // The lost card is recorded without moving the row, so it appears there the next time the
    // scene is created.
    addWinningCardToHistory();
    co_await scope.wait(LOSS_TIME);
    step("logicOnWinOrLose_timer1");
    returnAfterLoss();
}

stage::Task VideoDoubleGame::moveCards() {
    step("moveCards");
    // Started before the tweens so that it runs alongside them, not after them.
    const stage::Handle moved = scope.wait(MOVE_TIME);
    // Stops one short of the end, as the last card has no next slot to move to.
    for (std::size_t slot = 0; slot + 1 < lastCard_.size(); ++slot)
        scope.tween(lastCard_[slot], {.x = historySlot(slot + 1).x}, SHIFT_TIME, {.delay = SHIFT_DELAY});
    const stage::ImagePtr& oldest = lastCard_.back();
    // Has no delay, so the oldest card is already on its way up and out when its neighbour starts
    // to move at 200 ms.
    scope.tween(oldest, {.y = -oldest->contentBounds().height() / 2, .alpha = 0}, SHIFT_TIME);

    winningCard_->toFront();
    scope.tween(winningCard_, {.x = FIRST_HISTORY_SLOT.x, .y = FIRST_HISTORY_SLOT.y, .rotation = 360},
                FLIGHT_TIME, {Easing::inOutQuad});
    // The flight's 400 ms are split in two: the card grows to 1.3 in the first half and shrinks to
    // the history size in the second, while the tween above moves and spins it.
    co_await scope.tween(winningCard_, {.scale = FLIGHT_SCALE}, FLIGHT_TIME / 2);
    co_await scope.tween(winningCard_, {.scale = HISTORY_SCALE}, FLIGHT_TIME / 2);
    // The flight ends after 400 ms but the row shifts until 450, so the rest of the 550 ms is
    // waited out before the cards are reset.
    co_await moved;
}

void VideoDoubleGame::resetCards() {
    step("resetCards");
    print("DOUBLE_GAME:RESETTING CARDS");
    // Must come before `chooseWinningCard`, which overwrites the suit recorded here.
    // `layOutHistory` then moves the images back to their own slots with the suits moved on by
    // one, so the row looks unchanged.
    addWinningCardToHistory();
    layOutHistory();
    chooseWinningCard();
    // Comes last, when a new card is in place to be guessed.
    setUserActionEnabled(true);
}

}  // namespace slots
