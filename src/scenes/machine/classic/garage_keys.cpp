/*
 * Counts the key symbols of the last spin once the built-in stages are queued, and adds stages of
 * its own. One exact count adds a key to the super key; a higher one plays a show and leaves for
 * the bonus scene. The total of keys lives in the app's shared data and not here, so the row of
 * keys is redrawn from it whenever it may have changed.
 */
#include "scenes/machine/classic/garage_keys.hpp"

#include "rules/classic/symbols.hpp"
#include "scenes/machine/classic/classic_layout.hpp"
#include "scenes/machine/common/machine_view.hpp"
#include "scenes/routes/bonus_game.hpp"
#include "services/spin/bonus_game_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr const char* TWO_KEYS = "gar_key_music4up.aac";
constexpr const char* SUPER_KEY_COMPLETION = "gar_key_music4upcontinium.aac";
constexpr const char* THREE_KEYS = "gar_bonus_key.aac";

constexpr Millis TWO_KEYS_SHOW = 1200ms;
constexpr Millis THREE_KEYS_SHOW = 3500ms;
/// From the centre of the super key.
constexpr Point FIRST_KEY = onScreen(-0.085, 0.018);
// Key n stands n pitches from the first, so key 0 is exactly at the group's origin.
constexpr Point KEY_PITCH = onScreen(0.0141, 0);

}  // namespace

GarageKeys::GarageKeys(MachineView& view)
    : view_(view), sounds_(view.screen.app, view.pack, {TWO_KEYS, SUPER_KEY_COMPLETION, THREE_KEYS}) {
    step("endOfCreateScene");
    const stage::GroupPtr row = view.layers.overControls->addGroup(CLASSIC_LAYOUT.superKey);
    row->isTouchable = false;
    row->addImage(view.imageSheet.frame("super_key"), {}, fromArt(440, 192));
    keys_ = row->addGroup(FIRST_KEY);
    keys_->name = "keys";
    drawKeys();
}

GarageKeys::~GarageKeys() {
    step("endOfDestroyScene");
}

void GarageKeys::endOfEnterScene() {
    step("endOfEnterScene");
    // The shared total can have changed since the constructor drew the row.
    drawKeys();
}

void GarageKeys::dialogsEnd() {
    step("dialogsEnd");
    view_.screen.print("MY_GARAGE_CUSTOM_UI_LOGIC: dialogsEnd");
    // Needs a finished spin, since the last response is read without a check.
    const int keys = view_.lastSpinResponse->slotmachineState.getAmountOfElements(classic::KEY_SYMBOL);
    view_.screen.print("MY_GARAGE_CUSTOM_UI_LOGIC: Total keys on spin = {}", keys);

    DialogQueue& dialogs = view_.dialogs;
    if (keys == CustomGarageData::SYMBOLS_FOR_KEY) {
        // The queue moves on only when collectKey has run to its end, not when it is started.
        dialogs.add("my_garage_2_keys", [this] { view_.scope.run(collectKey()).then(view_.dialogs.next()); });
    } else if (keys >= classic::SYMBOLS_FOR_BONUS) {
        // The return from the bonus game completes the first of these.
        dialogs.add("my_garage_3_or_more_keys", [this] { view_.scope.run(enterKeysBonus()); });
        // Hides the pane that enterKeysBonus leaves up when it goes to the bonus scene, and then
        // completes itself.
        dialogs.add("my_garage_3_or_more_keys_afterwards", [this] {
            step("dialogsEnd_my_garage_3_or_more_keys_afterwards");
            view_.glassPane.hide();
            view_.dialogs.showNextDialog();
        });
    }
}

void GarageKeys::step(std::string_view function) const {
    view_.screen.app.loggingService->logAppFlowStep(fmt::format("MY_GARAGE_CUSTOMUI_{}", function));
}

void GarageKeys::drawKeys() {
    step("drawKeys");
    // Without this each redraw would stack new keys on the old ones. A total of 0 leaves the row
    // empty.
    keys_->removeChildren();
    for (int key = 0; key < view_.screen.app.shared.customGarageData.totalKeys; ++key)
        keys_->addImage(view_.imageSheet.frame("strelka"), KEY_PITCH * key, fromArt(43, 63));
}

void GarageKeys::showKeySymbols(const std::string& sound) {
    step("getSymbolsByName");
    // The win show is cleared first, so that only the key symbols play.
    view_.clearWinShow();
    for (const ReelSymbol* key : view_.reels.allShowing(classic::KEY_SYMBOL)) key->sprite()->play();
    sounds_.play(sound);
}

stage::Task GarageKeys::collectKey() {
    step("dialogsEnd_my_garage_2_keys");
    // The key is counted before the wait, so it is kept even if the scene exits during the show.
    // The row gets its new key only after the 1200 ms.
    view_.screen.app.shared.customGarageData.addKey();
    showKeySymbols(TWO_KEYS);
    co_await view_.scope.wait(TWO_KEYS_SHOW);

    step("dialogsEnd_my_garage_2_keys_timer1");
    drawKeys();
    sounds_.play(SUPER_KEY_COMPLETION);
    // showKeySymbols has cleared the line show, so it is started again if the spin won anything.
    if (view_.lastWin() > 0) view_.startLinesShow();
}

// Does not call the queue's next stage itself: the queue stands still on this stage while the
// bonus game runs.
stage::Task GarageKeys::enterKeysBonus() {
    step("dialogsEnd_my_garage_3_or_more_keys");
    view_.glassPane.show(PANE_BLOCKING_ALPHA);
    showKeySymbols(THREE_KEYS);
    co_await view_.scope.wait(THREE_KEYS_SHOW);

    step("dialogsEnd_my_garage_3_or_more_keys_timer1");
    App& app = view_.screen.app;
    app.scenes.removeAll();
    // The bonus results are fetched only now, after the show, and travel to the scene together
    // with the total bet of the last spin.
    view_.screen.gotoScene(KEYS_BONUS_SCENE,
                           {.pack = view_.pack,
                            .outcome = {.bonusGame1 = app.bonusGameService->getKeyBonusResultsForMyGarage()},
                            .totalBet = view_.lastSpinParams.totalBet()});
}

}  // namespace slots
