/*
 * Runs the card-picking double game as a loop of deals: the dealer's card is turned, the player
 * picks, and the odds object supplies both values. A loss leads back to the machine, while a win
 * or a draw waits for the table to be cleared and deals again from a new deck. User actions are on
 * only between the dealer's card and the player's pick or take. The base class keeps the money,
 * and the card table does the drawing.
 */
#include "scenes/double_game/classic_double_game.hpp"

#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "services/shared_state.hpp"
#include "stage/image.hpp"
#include "stage/text.hpp"

namespace slots {
namespace {

constexpr int TAVERN_MACHINE = 4;

constexpr Millis DEAL_DELAY = 500ms;
// Must outlast the reveal of the other cards: the last of the three turns after 3 * 450 = 1350 ms,
// which leaves 950 ms to look at it.
constexpr Millis REVEAL_TIME = 2300ms;

constexpr Paint GOLD_GRADIENT{Color::bytes(255, 246, 170), Color::bytes(190, 112, 20)};
constexpr Paint RED_GRADIENT{Color::bytes(255, 170, 150), Color::bytes(200, 16, 24)};
constexpr Point RISK_CAPTION{176, 38};
constexpr Point RISK_NUMBER{304, 38};

/// The size-20 lettering of the table, over a black copy.
void addCaption(stage::Stage& stage, stage::Group& parent, const std::string& text, Point at, double anchorX,
                Paint paint, double shadowAlpha) {
    // The dark copy goes in first, one unit right and down, so that the painted text lies over it.
    const auto add = [&](Point offset, Paint fill) {
        parent.addText(stage, text, at + offset, {.font = "display", .size = 20, .paint = fill})->anchorX =
            anchorX;
    };
    add({1, 1}, Color::grey(0, shadowAlpha));
    add({0, 0}, paint);
}

}  // namespace

/// What the tavern, which brings its own art, has of its own.
struct ClassicDoubleGame::Look {
    // The defaults are the look of every machine but the tavern's.
    UniversalSound cardSound = UniversalSound::cards;
    Paint takePaint = RED_GRADIENT;
    const char* winFont = "iz_red_30_60";
    Point takeCaption{160, 238};
    Point winCounter{320, 246};
    Point takeButton{240, 284};
    double takeButtonXScale = 1;

    static Look tavern() {
        // These values are matched to the members by position, so a member added or moved above
        // must be added or moved here as well.
        return {UniversalSound::cans, GOLD_GRADIENT, "iz_gold_30_60", {160, 240}, {320, 248},
                {240, 286},           0.97};
    }
};

ClassicDoubleGame::ClassicDoubleGame(App& theApp)
    : DoubleGameScene(theApp),
      odds_(makeDoubleGameOdds(theApp.constants.KALDOR_MODE_ON,
                               theApp.shared.appData.doubleGameProbabilities)) {}

// The order matters: the label group must exist before `setRiskStep` fills it, and the take button
// must be registered before user actions are switched off, so that the switch reaches it too.
void ClassicDoubleGame::createScene(const DoubleGameParams& params) {
    const bool inTavern = params.machineNum == TAVERN_MACHINE;
    const Pack art = inTavern ? pack("tavern") : pack(PrefixKind::DoubleGame);
    const Look look = inTavern ? Look::tavern() : Look{};
    const stage::ImageSheet sheet = getImageSheet(art, "double");

    addBackground(art, inTavern);
    table_.emplace(*this, sheet, look.cardSound, [this](int place) { onPick(place); });
    addCaption(app.stage, *view, "RISK STEP:", RISK_CAPTION, 0, GOLD_GRADIENT, 0.5);
    riskStepLabel_ = view->addGroup();
    riskStepLabel_->name = "riskStep";
    addTakeControls(params, sheet, look);
    applyIphone5MaskIfNeeded(*view);

    setUserActionEnabled(false);
    currentStepCardDeck_ = getNewShuffledDeckWithJokers(app.random);
    setRiskStep(1);
}

void ClassicDoubleGame::enterScene(const DoubleGameParams& /*params*/) {
    logEvent("DoubleGame_Enter");
    // Until this timer has dealt the dealer's card, neither a card nor the take button reacts.
    scope.after(DEAL_DELAY, [this] {
        step("createScene_timer1");
        dealDealerCard();
    });
}

void ClassicDoubleGame::destroyScene() {
    print("DOUBLE_GAME: Destroying scene!");
}

// The side pictures lie just outside the screen's left and right edges. The tavern has one picture
// instead, as wide as all three together: 2048 + 2 * 188 = 2424.
void ClassicDoubleGame::addBackground(const Pack& art, bool isOnePicture) {
    constexpr Size SIDE{fromArt(188), CH};
    const stage::ImageSheet sheet = getJPGImageSheet(art, "double_back");
    if (!isOnePicture) {
        view->addImage(sheet.frame("Double_Left_2"), {-SIDE.width / 2, CH / 2}, SIDE);
        view->addImage(sheet.frame("Double_Right_2"), {CW + SIDE.width / 2, CH / 2}, SIDE);
    }
    view->addImage(sheet.frame("Double_Center_2"), onScreen(0.5, 0.5),
                   {fromArt(isOnePicture ? 2424 : 2048), CH + 4});
}

void ClassicDoubleGame::addTakeControls(const DoubleGameParams& params, const stage::ImageSheet& sheet,
                                        const Look& look) {
    addCaption(app.stage, *view, "TAKE:", look.takeCaption, 0, look.takePaint, 0.25);
    // Creates the win counter, which `showCurrentWin` draws on later.
    stake(params.currentWin, params.machineScene,
          {.font = bitmapFont(look.winFont),
           .at = look.winCounter,
           .maxWidth = fromArt(420),
           .charSize = fromArt(30, 70)});
    const ButtonConfig take{.name = "takeBtn",
                            .frame = "But_Take_(A)_1",
                            .pressedFrame = "But_Take_(B)_1",
                            .at = look.takeButton,
                            .size = fromArt(800, 200),
                            .handler = "onTakeWinAndGoBack"};
    addTableButton(sheet, take, [this] { onTakeWinAndGoBack(); })->xScale = look.takeButtonXScale;
}

void ClassicDoubleGame::setRiskStep(int riskStep) {
    currentRiskStep_ = riskStep;
    // The number consists of two texts, the shadow and the lettering, so both are thrown away and
    // built anew.
    riskStepLabel_->removeChildren();
    addCaption(app.stage, *riskStepLabel_, std::to_string(riskStep), RISK_NUMBER, 1, GOLD_GRADIENT, 0.5);
}

void ClassicDoubleGame::dealDealerCard() {
    dealerCardValue_ = odds_->getDealerCardValue(app.random);
    table_->updateDealerCard(cardOfValue(*dealerCardValue_));
    // Comes last, since a pick reads `dealerCardValue_`, which must hold a value by then.
    setUserActionEnabled(true);
}

// Turns a value from the odds into an actual card and takes that card out of the deck, so that it
// can't be drawn again for the rest of the deal.
Card ClassicDoubleGame::cardOfValue(int value) {
    const auto logError = [this](const std::string& line) { print("{}", line); };
    // Every deal has a fresh deck, which holds at least two cards of each value.
    return getAndRemoveRandomCardForValueFromDeck(value, currentStepCardDeck_, logError).value();
}

void ClassicDoubleGame::onPick(int place) {
    logGameEvent("DoubleGame_User_Card_Touch");
    // Switched off before anything is decided, so that a second pick or a take can't interfere
    // with the running deal.
    setUserActionEnabled(false);
    onGamble(place);
}

void ClassicDoubleGame::onGamble(int place) {
    step("onGamble");
    // The value depends on the odds and the dealer's card. The place only says where the face is
    // laid.
    userCardValue_ = odds_->getUserCardValue(app.random, *dealerCardValue_);
    table_->updateUserCard(place, cardOfValue(*userCardValue_));
    // Called after the player's card has been taken out, as it draws from what is left of the same
    // deck.
    table_->showOtherUserCards(place, currentStepCardDeck_);

    const GambleOutcome outcome = compareCards(*userCardValue_, *dealerCardValue_);
    if (outcome == GambleOutcome::lost) {
        // Logged before the stake changes, so the event carries the sum that was at risk. The won
        // event below comes after the change and carries the new sum.
        logGameEvent("DoubleGame_User_Lost");
        loseWin();
        scope.run(leaveAfterLoss());
        return;
    }
    if (outcome == GambleOutcome::won) {
        winDeal();
        showCurrentWin();
        logGameEvent("DoubleGame_User_won");
    }
    // A draw passes both branches, so the stake stays as it was and a new deal follows.
    scope.run(dealAgain(outcome));
}

// User actions remain off during this wait, so nothing but the return to the machine can follow a
// loss.
stage::Task ClassicDoubleGame::leaveAfterLoss() {
    co_await scope.wait(LOSS_TIME);
    step("onGamble_timer1");
    turnTableBack();
    returnAfterLoss();
}

// Works in two stages, 2800 ms in all: after 2300 ms the table is cleared, and after another 500
// ms the next dealer's card is turned, which also switches user actions on again.
stage::Task ClassicDoubleGame::dealAgain(GambleOutcome outcome) {
    const bool isDraw = outcome == GambleOutcome::draw;
    co_await scope.wait(REVEAL_TIME);
    step(isDraw ? "onGamble_timer2" : "onGamble_timer4");
    table_->hideOtherUserCards();
    // Replaces the deck before `dealDealerCard` draws from it, so cards used in the last deal are
    // available again.
    currentStepCardDeck_ = getNewShuffledDeckWithJokers(app.random);
    table_->hideUserCard();
    table_->hideDealerCard();
    if (isDraw) logGameEvent("DoubleGame_Draw");

    co_await scope.wait(DEAL_DELAY);
    step(isDraw ? "onGamble_timer3" : "onGamble_timer5");
    // The step counts deals, not wins, so a draw raises it as well.
    setRiskStep(currentRiskStep_ + 1);
    dealDealerCard();
}

// Nothing is saved here, because each won deal was saved when it was decided. The current win only
// travels back to the machine as the result.
void ClassicDoubleGame::onTakeWinAndGoBack() {
    setUserActionEnabled(false);
    logGameEvent("DoubleGame_Take_Win_Btn");
    turnTableBack();
    returnWithWin();
}

void ClassicDoubleGame::turnTableBack() {
    table_->hideDealerCard();
    table_->hideUserCard();
    table_->hideOtherUserCards();
}

void ClassicDoubleGame::logGameEvent(const std::string& name) const {
    Json::Object parameters{{"currentRiskStep", currentRiskStep_}, {"currentWin", currentWin()}};
    // A value that has never been set is left out, so the touch event of the first deal has the
    // dealer's value but not the player's.
    if (dealerCardValue_) parameters.emplace_back("dealerCardValue", *dealerCardValue_);
    if (userCardValue_) parameters.emplace_back("userCardValue", *userCardValue_);
    logEvent(name, parameters);
}

}  // namespace slots
