/*
 * Shows the prize page in the player's language, with a link to a social page and a button to
 * claim a prize. The claim depends on two answers: the server's time, requested when the scene is
 * created, and the seconds left in the prize week. From these claimPrize() works out when the week
 * began, looks for unreported purchases since then, marks them and starts an email to support.
 */
#include "scenes/popups/real_prizes_overlay.hpp"

#include "content/build_constants.hpp"
#include "content/edition.hpp"
#include "content/i18n_service.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/pages.hpp"
#include "platform/platform.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/real_prizes.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/support/email_service.hpp"
#include "services/time/get_time_service.hpp"
#include "services/time/real_prizes_timer_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {

namespace {

constexpr Point SOCIAL_BUTTON{160, 280};
constexpr Point PRIZE_BUTTON{320, 280};

class RealPrizesOverlay : public GameOverlay<RealPrizesParams> {
public:
    explicit RealPrizesOverlay(App& theApp) : GameOverlay(theApp, "REAL_PRIZES") {}

private:
    void createScene(const RealPrizesParams& /*given*/) override {
        // The request goes out first so that the answer has a chance to arrive before the player
        // presses the prize button.
        requestTime();
        const std::string& language = app.i18nService->getUserLanguage();
        view->addImage(
            getJPGImageSheet(pack(PrefixKind::RealPrizes), "real_prizes_back_" + language).frame("back"),
            onScreen(0.5, 0.5), {CW, CH});
        const stage::ImageSheet sheet = getImageSheet("universal", "real_prizes");
        // One flag picks the button's name, picture, logged event and address, so these four
        // agree.
        const bool vk = app.edition.getPrefix(PrefixKind::RealPrizes) == "tarvik" || language == "ru";
        addButton(
            *view, sheet,
            {.name = vk ? "vkButton" : "fbButton", .frame = vk ? "btn_vk" : "btn_fb", .at = SOCIAL_BUTTON},
            [this, vk] {
                logEvent(vk ? "Real_Prizes_Visit_Us_Vkontakte_Btn" : "Real_Prizes_Visit_Us_Fb_Btn");
                app.platform.pages.openUrl(vk ? app.constants.VISIT_US_VK_URL
                                              : app.constants.VISIT_US_FACEBOOK_URL);
            });
        addButton(*view, sheet,
                  {.name = "prizeButton",
                   .frame = "btn_prize_" + language,
                   .pressedFrame = "btn_prize_pushed_" + language,
                   .at = PRIZE_BUTTON},
                  [this] { claimPrize(); });
    }

    void enterScene(const RealPrizesParams& /*given*/) override { logEvent("RealPrizes_Enter"); }

    void requestTime() {
        app.getTimeService->getCurrentTime(scope.guard([this](ServerTime time) {
            // Without an answer serverTime_ keeps its value. If it is still empty, the next press
            // of the prize button asks again.
            if (!time) return;
            serverTime_ = {*time, app.platform.clock.sinceLaunch()};
            print("REAL_PRIZES = {}", *time / 1000);
        }));
    }

    /// The server's time now, in whole seconds: what it said, and what has passed here since. The countdown
    /// of the prize week goes on while the page is open, and so must the time it is measured against.
    std::int64_t timeInSeconds() const {
        // The milliseconds are added before the division, so no part of a second is lost early. A
        // reply of 1,000,500 with 2,700 passed since gives 1,003,200, thus 1003 seconds.
        const Millis passed = app.platform.clock.sinceLaunch() - serverTime_->receivedAt;
        return (serverTime_->millis + static_cast<std::int64_t>(passed.count())) / 1000;
    }

    void refuse(const std::string& dialog) {
        app.platform.dialogs.showAlert({getText(dialog + "Heading"), getText(dialog + "Body"), {"Ok"}});
    }

    void claimPrize() {
        const SecondsLeft left = app.realPrizesTimerService->getSecondsLeft();
        // Without the countdown the start of the week can't be worked out, so this is checked
        // before anything else.
        if (!left) return refuse("noInternetDialog");
        if (!serverTime_) {
            requestTime();
            return refuse("realPrizesNoTimeYetDialog");
        }
        // The week's length less what is left is the time already gone. With 600,000 of 604,800
        // seconds left, the week began 4,800 seconds ago.
        const std::int64_t weekStart = timeInSeconds() - (SECONDS_IN_ONE_WEEK - *left);
        if (!app.purchaseLogService->userHasUnreportedPurchasesSince(weekStart))
            return refuse("realPrizesNoPurchasesDialog");
        logEvent("Real_Prizes_Prize_Btn");
        // The same weekStart serves the test above and the marking here, so both cover the same
        // span of purchases.
        app.purchaseLogService->markPurchasesAsReportedSince(weekStart);
        app.emailService->writeToRealPrizesSupport();
    }

    struct ServerTimeReply {
        std::int64_t millis;
        Millis receivedAt;
    };
    // Empty until a server time has arrived. timeInSeconds() dereferences it unchecked, so callers
    // must test it first.
    std::optional<ServerTimeReply> serverTime_;
};

}  // namespace

void registerRealPrizesOverlay(App& app) {
    app.scenes.add<RealPrizesOverlay>(REAL_PRIZES_OVERLAY, app);
}

}  // namespace slots
