/*
 * Keeps the stake, the win counter, the route back and the list of switchable buttons for the
 * double games. `stake` must run first, as the other money methods rely on the stake, counter and
 * route it sets.
 */
#include "scenes/double_game/double_game_scene.hpp"

#include "services/player/user_facade_service.hpp"

namespace slots {

void DoubleGameScene::stake(Credits spinWin, stage::Route<MachineEntry> machineScene,
                            BitmapCounterConfig counter) {
    gamble_ = Gamble(spinWin);
    machineScene_ = machineScene;
    counter.name = "currentWin";
    // Set here for both games, so a value given by the caller is overwritten.
    counter.refPoint = RIGHT_BOTTOM;
    winCounter_ = addCounter(*view, std::move(counter));
    winCounter_->drawValue(currentWin());
}

// The stake changes only once its change is saved.
void DoubleGameScene::winDeal() {
    Gamble next = gamble_;
    // `win` changes the copy and returns what to add to the balance, so both happen inside one
    // update.
    app.userFacadeService->update([&next](UserRecord& user) { user.balance += next.win(user.balance); });
    gamble_ = next;
}

void DoubleGameScene::loseWin() {
    Gamble next = gamble_;
    app.userFacadeService->addCredits(next.lose());
    gamble_ = next;
}

void DoubleGameScene::showCurrentWin() {
    winCounter_->drawValue(currentWin());
}

void DoubleGameScene::returnWithWin() const {
    gotoScene(machineScene_, {.doubleGameResult = DoubleGameResult{currentWin()}});
}

void DoubleGameScene::returnAfterLoss() const {
    // An empty result tells the machine of the loss.
    gotoScene(machineScene_, {.doubleGameResult = DoubleGameResult{}});
}

stage::ButtonPtr DoubleGameScene::addTableButton(const stage::ImageSheet& sheet, const ButtonConfig& config,
                                                 Callback action) {
    stage::ButtonPtr button = addButton(*view, sheet, config, std::move(action));
    // The button takes on the present state, and the list lets later switches reach it.
    button->setEnabled(userActionEnabled);
    buttons_.push_back(button);
    return button;
}

void DoubleGameScene::setUserActionEnabled(bool enabled) {
    step("setUserActionEnabled");
    userActionEnabled = enabled;
    for (const stage::ButtonPtr& button : buttons_) button->setEnabled(enabled);
}

}  // namespace slots
