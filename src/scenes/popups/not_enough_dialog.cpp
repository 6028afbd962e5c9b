/*
 * Tells the player that the credits do not suffice and offers three answers: buy, keep playing or
 * close. The buttons differ only in picture, place, event and listener, so `addAnswer()` builds
 * them all. The dialog does not hide itself; the listener decides what follows.
 */
#include "scenes/popups/not_enough_dialog.hpp"

#include "scenes/game_scene.hpp"
#include "scenes/routes/not_enough_dialog.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr Point BUY_BUTTON{170, 226};
constexpr Point PLAY_BUTTON{310, 226};
constexpr Point CLOSE_BUTTON{388, 79};

class NotEnoughDialog : public GameOverlay<NotEnoughDialogParams> {
public:
    explicit NotEnoughDialog(App& theApp) : GameOverlay(theApp, "NOTENOUGH_DIALOG") {}

private:
    void createScene(const NotEnoughDialogParams& given) override {
        // Must be loaded before the first `addAnswer()`, which takes the button frames from it.
        sheet_ = getImageSheet("universal", "notenough_dialog");
        swallowTouches(*view->addImage(sheet_.frame("back"), onScreen(0.5, 0.5)));
        addAnswer({.name = "buyCreditsBtn", .frame = "btn_buy_credits", .at = BUY_BUTTON},
                  "NotEnoughCredits_Dialog_Buy_Btn", given.rebuyBtnListener);
        addAnswer({.name = "playBtn", .frame = "btn_play", .at = PLAY_BUTTON},
                  "NotEnoughCredits_Dialog_ContinuePlaying_Btn", given.keepPlayingBtnListener);
        addAnswer({.name = "closeBtn", .frame = "btn_close", .at = CLOSE_BUTTON},
                  "NotEnoughCredits_Dialog_Close_Btn", given.closeBtnListener);
    }

    void enterScene(const NotEnoughDialogParams& /*given*/) override { logEvent("NotEnoughDialog_Enter"); }

    // The event and the listener are copied into the handler, since the references end with
    // `createScene()`.
    void addAnswer(const ButtonConfig& config, const std::string& event, const Callback& listener) {
        addButton(*view, sheet_, config, [this, event, listener] {
            logEvent(event);
            // Cleared before the listener runs, so whatever the listener starts already finds user
            // action off.
            userActionEnabled = false;
            listener();
        });
    }

    stage::ImageSheet sheet_;
};

}  // namespace

void registerNotEnoughDialog(App& app) {
    app.scenes.add<NotEnoughDialog>(NOT_ENOUGH_DIALOG, app);
}

}  // namespace slots
