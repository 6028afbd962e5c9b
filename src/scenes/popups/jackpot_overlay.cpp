/*
 * Shows the jackpot won as a number that counts up from zero, with one button to go back and one
 * to share the win. The buttons are created disabled and are enabled when the scene is entered.
 * Both end in `leave()`, which tells the opener how long the hiding takes and then slides the
 * overlay down.
 */
#include "scenes/popups/jackpot_overlay.hpp"

#include "base/format_num.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/jackpot.hpp"
#include "services/social/facebook_share_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

// Used for the slide and also passed to the exit callback, so the opener can keep in time with it.
constexpr Millis HIDE_TIME = 700ms;
// At one step per period, 111 steps of 16 ms make the count last about 1.8 seconds.
constexpr int COUNT_STEPS = 111;
constexpr Millis COUNT_PERIOD = 16ms;

constexpr Point BACK_BUTTON{172, 250};
constexpr Point SHARE_BUTTON{308, 250};
constexpr Point SOCIAL_BADGE{360, 235};

class JackpotOverlay : public GameOverlay<JackpotOverlayParams> {
public:
    explicit JackpotOverlay(App& theApp) : GameOverlay(theApp, "JACKPOT") {}

private:
    void createScene(const JackpotOverlayParams& given) override {
        const stage::ImageSheet sheet = getImageSheet("universal", "jackpot");
        view->addImage(sheet.frame("table"), onScreen(0.5, 0.5));
        backBtn_ =
            addButton(*view, sheet, {.name = "backBtn", .frame = "btn_back", .at = BACK_BUTTON}, [this] {
                logEvent("JackpotWin_Dialog_Back_Btn");
                leave();
            });
        shareBtn_ = addButton(*view, sheet, {.name = "shareBtn", .frame = "btn_share", .at = SHARE_BUTTON},
                              [this] { share(); });
        // Keeps the player from leaving before `enterScene()` has run.
        enableButtons(false);
        view->addImage(sheet.frame("icon_facebook"), SOCIAL_BADGE);

        amount_ = addCounter(*view, {.name = "jackpotWonLabel",
                                     .font = bitmapFont("iz_gold_100_200"),
                                     .at = onScreen(0.5, 0.5),
                                     .maxWidth = fromArt(600),
                                     .amountOfShifts = COUNT_STEPS,
                                     .period = COUNT_PERIOD});
        // Gives the count its starting value; without it there is nothing drawn to count from.
        amount_->drawValue(0);
        amount_->countToNewValue(given.jackpotWon);
    }

    void enterScene(const JackpotOverlayParams& /*given*/) override {
        logEvent("Jackpot_Enter");
        enableButtons(true);
    }

    // The player may leave while the number is still counting, so the counter is stopped here.
    void exitScene() override { amount_->cleanup(); }

    void enableButtons(bool enabled) {
        backBtn_->setEnabled(enabled);
        shareBtn_->setEnabled(enabled);
    }

    // Does not wait for the outcome of the sharing; the overlay closes either way.
    void share() {
        app.facebookShareService->shareJackpotWin(
            {params().machineLogicalName, formatNum(params().jackpotWon)});
        logEvent("JackpotWin_Dialog_Share_Btn");
        leave();
    }

    // User action goes off first, so that a second press during the slide is not taken. The
    // callback runs before the hiding starts.
    void leave() {
        userActionEnabled = false;
        params().functionToCallOnExit(HIDE_TIME);
        app.scenes.hideOverlay({stage::Effect::slideDown, HIDE_TIME});
    }

    stage::ButtonPtr backBtn_;
    stage::ButtonPtr shareBtn_;
    CounterPtr amount_;
};

}  // namespace

void registerJackpotOverlay(App& app) {
    app.scenes.add<JackpotOverlay>(JACKPOT_OVERLAY, app);
}

}  // namespace slots
