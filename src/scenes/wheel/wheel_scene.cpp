/*
 * Runs a prize wheel from the tap on a button to the shown prize. A free spin asks for the server
 * time and is booked before it starts, while a paid one goes through the purchase flow; both then
 * meet in spin. The rotation widget reports back twice: first when the result is decided, where
 * the prize is drawn and saved, and then when the disc stops, where the saved prize is shown. The
 * table buttons stay locked from the tap until the result is over or the attempt is given up.
 */
#include "scenes/wheel/wheel_scene.hpp"

#include <algorithm>

#include "content/application_data.hpp"
#include "content/build_constants.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "scenes/routes/lobby.hpp"
#include "scenes/routes/machine.hpp"
#include "scenes/wheel/price_info.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/sound/sound_player.hpp"
#include "services/sound/universal_sounds.hpp"
#include "services/store/products.hpp"
#include "services/time/bonus_timer_service.hpp"
#include "services/time/get_time_service.hpp"
#include "services/wheel/wheel_booking.hpp"
#include "stage/image.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr Point WHEEL_CENTRE = onScreen(0.27, 0.401);
constexpr Point POINTER_OFFSET = onScreen(0, -0.284);
constexpr double LIGHTS_SHARE_OF_RIM = 0.96;
constexpr double BUTTONS_Y = 0.92;

// One button on the table: the status it sells, the name of its node and its x as a share of the
// screen's width.
struct PaidSpin {
    Status status;
    const char* button;
    double x;
};
constexpr std::array<PaidSpin, 3> PAID_SPINS{{{Status::Silver, "silverSpinBtn", 0.393},
                                              {Status::Gold, "goldSpinBtn", 0.608},
                                              {Status::Platinum, "platinumSpinBtn", 0.816}}};

constexpr std::array LOBBY_SOUNDS{UniversalSound::lobbyBackgroundMusic, UniversalSound::lobbyBackgroundNoise};
constexpr Millis LOBBY_FADE_OUT = 200ms;
constexpr Millis LOBBY_FADE_IN = 1200ms;
constexpr Millis COVER_FADE = 700ms;
constexpr Millis FLASH_IN = 200ms;
constexpr Millis FLASH_HOLD = 100ms;
constexpr Millis FLASH_OUT = 1000ms;

}  // namespace

WheelScene::WheelScene(App& theApp, WheelKind kind)
    : GameScene(theApp, "WHEEL"),
      kind_(kind),
      wheelService_(theApp.shared.appData.wheel, kind),
      purchaseFlow_(*this) {}

// Builds the scene from back to front: background, wheel, dealer, table and results panel. The
// panel shares the wheel's x, so that it comes down over the wheel.
void WheelScene::createScene(const WheelSceneParams& params) {
    const Pack art{fmt::format("{}lobby_{}", app.constants.LOBBY_RESOURCE_PACK_PREFIX, params.lobbyNumber),
                   params.packVersion};
    const stage::ImageSheet sheet = getImageSheet(art, "wheel");
    view->addImage(sheet.frame("back"), onScreen(0.5, 0.5));
    addWheel(sheet);
    view->addImage(getImageSheet("universal", "wheel_dealer").frame("dealer"), onScreen(0.7, 0.5));
    addTable(sheet);
    resultsPanel_.emplace(*this, sheet, kind_, WHEEL_CENTRE.x);
    applyIphone5MaskIfNeeded(*view);
}

void WheelScene::enterScene(const WheelSceneParams& /*params*/) {
    logEvent("Wheel_Enter");
    // The disc takes up the angle kept in the player's record, or 0 if there is none.
    disc_->rotation = user().innerWheelRotation.value_or(0);
    // The listener is called once by hand, so that the cover matches the timer now and not only
    // from its next report.
    bonusTimerServiceListener(app.bonusTimerService->getSecondsLeft());
    app.bonusTimerService->setListener(
        scope.guard([this](SecondsLeft left) { bonusTimerServiceListener(left); }));
    // The ring is set to Bronze first, so that a player of a higher status sees it turn to theirs
    // on entry. For a Bronze player the target is already reached and nothing moves.
    statusRing_->setStatusWheelPositionAccordingToStatus(Status::Bronze);
    step("handleStatusWheel");
    statusRing_->rotateStatusWheelAccordingToStatus(user().status);
    lights_->animateRunningLights();
    setUserActionEnabled(true);
}

// Undoes what enterScene set up: actions are locked and the timer's listener is removed. The
// lights are put back to the chase, as the scene may be left in the middle of a blink.
void WheelScene::exitScene() {
    setUserActionEnabled(false);
    app.bonusTimerService->removeListener();
    app.soundPlayer->stopAllEffects();
    lights_->showChase();
}

void WheelScene::addWheel(const stage::ImageSheet& sheet) {
    const stage::GroupPtr wheel = view->addGroup(WHEEL_CENTRE);
    // A thick screen stretches the content upwards; this keeps the wheel round.
    step("resizeWheelsForWideDevices");
    // The scale is the screen's ratio over the content's: a ratio of 1.2 against 1.5 would give
    // 0.8, which makes up for the upward stretch.
    if (app.platform.device.isThick()) wheel->yScale = app.platform.device.screenRatio() / (CW / CH);

    // The order of these calls is the order of the layers: rim, status ring, disc, mask, pointer,
    // button and cover. The cover has to come after the button to lie over it and take its
    // touches.
    const stage::ImagePtr rim = wheel->addImage(sheet.frame("wheel_3"));
    statusRing_.emplace(*this, wheel->addImage(sheet.frame("wheel_2")));
    disc_ = wheel->addImage(sheet.frame("wheel_1"));
    disc_->name = "disc";
    mask_ = wheel->addImage(sheet.frame("wheel_mask"));
    mask_->name = "discMask";
    mask_->alpha = 0;
    wheel->addImage(sheet.frame("pointer"), POINTER_OFFSET);

    freeSpinBtn_ =
        addButton(*wheel, sheet, {.name = "wheelSpinBtn", .frame = "btn_spin"}, [this] { onWheelSpinBtn(); });
    cover_ = wheel->addImage(sheet.frame("spin_cover"));
    cover_->name = "spinCover";
    swallowTouches(*cover_);
    // The free spin starts out covered, and only a report of 0 seconds left uncovers it.
    coverFreeSpin();

    // The lights run just inside the rim's edge, at 96 % of its radius.
    lights_.emplace(*this, *wheel, sheet.frame("light"), LIGHTS_SHARE_OF_RIM * rim->height() / 2);
    rotationWidget_.emplace(
        scope, app.random, disc_, [this](double rotation) { onWheelRotationEnd(rotation); },
        [this](double rotation, double restingRotation) {
            onWheelRotationDecided(rotation, restingRotation);
        });
}

void WheelScene::addTable(const stage::ImageSheet& sheet) {
    view->addImage(sheet.frame("table"), onScreen(0.5, 0.873));
    // The lobby button is in the same list as the paid spins, so it is locked with them and the
    // player cannot leave by it during a spin.
    tableButtons_.push_back(
        addButton(*view, sheet, {.name = "lobbyBtn", .frame = "btn_lobby", .at = onScreen(0.185, BUTTONS_Y)},
                  [this] { onLobbyBtn(); }));
    for (const PaidSpin& paid : PAID_SPINS) {
        const ButtonConfig button{.name = paid.button,
                                  .frame = fmt::format("btn_spin_{}", statusName(paid.status)),
                                  .at = onScreen(paid.x, BUTTONS_Y)};
        // The status is captured by value, because the button calls this long after the loop has
        // ended.
        tableButtons_.push_back(
            addButton(*view, sheet, button, [this, status = paid.status] { proceedWithBuyingSpin(status); }));
    }
}

// Locks or unlocks the table only. The free spin button is left out, since it depends on the bonus
// timer and has its own handling in coverFreeSpin and bonusTimerServiceListener.
void WheelScene::setUserActionEnabled(bool enabled) {
    step("setUserActionEnabled");
    userActionEnabled = enabled;
    for (const stage::ButtonPtr& button : tableButtons_) button->setEnabled(enabled);
}

void WheelScene::onLobbyBtn() {
    setUserActionEnabled(false);
    logEvent("Wheel_Lobby_Btn");
    if (app.constants.SEPARATE_MACHINE) {
        app.scenes.gotoScene(VIDEO_MACHINE_SCENE, {.cameFromWheelScene = true});
    } else {
        app.scenes.gotoScene(LOBBY_SCENE, {});
    }
}

// Uncovers the free spin when the time left is 0. An unknown time, set as nullopt in
// onNoServerTime, differs from 0 as well and so keeps the cover on.
void WheelScene::bonusTimerServiceListener(SecondsLeft secondsLeft) {
    if (secondsLeft != 0) {
        coverFreeSpin();
        return;
    }
    step("bonusTimerServiceListener");
    coverFade_.cancel();
    coverFade_ = scope.tween(cover_, {.alpha = 0}, COVER_FADE).then([this] {
        cover_->isVisible = false;
        // The button comes alive only when the cover has faded, and not while a bought spin is
        // turning. In that case onWheelRotationEnd calls the listener again.
        freeSpinBtn_->setEnabled(!boughtBonusSpinning_);
    });
}

void WheelScene::coverFreeSpin() {
    // A fade still under way must be stopped first. Its last step would otherwise hide the cover
    // and enable the button again.
    coverFade_.cancel();
    cover_->alpha = 1;
    cover_->isVisible = true;
    freeSpinBtn_->setEnabled(false);
}

void WheelScene::onWheelSpinBtn() {
    // Both the table and the free spin are locked before the server is asked, so a second tap
    // during the wait cannot start another spin.
    setUserActionEnabled(false);
    coverFreeSpin();
    logEvent("Wheel_Spin_Btn");
    getTimeAndRunTheWheel();
}

void WheelScene::getTimeAndRunTheWheel() {
    step("getTimeAndRunTheWheel");
    app.getTimeService->getCurrentTime(scope.guard([this](ServerTime time) {
        if (!time) return onNoServerTime();
        // Booked first, so that a save that fails leaves no spin running that could be had again.
        bookFreeWheelSpin(app, *time);
        // A free spin is played at the player's own status, whereas a bought one uses the status
        // that was sold.
        spin(user().status);
    }));
}

// Marks the time as unknown and offers another try. Trying again keeps the table locked and
// repeats the request; cancelling unlocks the table, while the free spin stays covered until the
// timer reports 0.
void WheelScene::onNoServerTime() {
    print("WHEEL: No server time for the free spin");
    app.bonusTimerService->setSecondsLeft(std::nullopt);
    const auto onButton = [this](std::size_t button) {
        if (button == 1) {
            getTimeAndRunTheWheel();
        } else {
            setUserActionEnabled(true);
        }
    };
    app.platform.dialogs.showAlert({"Internet connection is not available",
                                    "Cannot connect to the server, please check your Internet connection!",
                                    {"Cancel", "Try again"}},
                                   scope.guard(onButton));
}

// Sells a spin of the given status. The table stays locked through the whole purchase and is
// unlocked here only if it is abandoned; after a purchase, the end of the spin does it.
void WheelScene::proceedWithBuyingSpin(Status status) {
    setUserActionEnabled(false);
    step("proceedWithBuyingSpin");
    const std::string product = wheelSpinProduct(status);
    purchaseFlow_.buy(
        {.product = product,
         .listenerStep = "proceedWithBuyingSpin_transactionListener",
         .onPurchased =
             [this, product, status](PaidBy source) {
                 // Tells a new purchase from one that comes round again. One straight from the
                 // store is new, and so is one from the simulator, which leaves no record. Any
                 // other source is new only if the product is not yet among the announced
                 // purchases.
                 bool isNew = true;
                 if (source != PaidBy::simulator) {
                     app.userFacadeService->update([&](UserRecord& user) {
                         isNew = source == PaidBy::store ||
                                 std::ranges::count(user.announcedPurchases, product) == 0;
                         if (!isNew) return;
                         // The purchase log is written before runBoughtSpin sends its event,
                         // because the analytics service takes a log with exactly one entry to
                         // mean a first purchase.
                         if (source == PaidBy::store) app.purchaseLogService->logPurchase(user, product);
                         user.announcedPurchases.push_back(product);
                     });
                 }
                 runBoughtSpin(status, isNew);
             },
         .onAbandoned = [this] { setUserActionEnabled(true); },
         .confirm = [this, product](const auto& answer) { confirmPrice(*this, product, answer); }});
}

void WheelScene::runBoughtSpin(Status status, bool isNew) {
    step("runBoughtSpin");
    // A spin that was cut off comes round again, and has been told once.
    if (isNew)
        app.flurryAnalyticsService->logPurchaseEvent(fmt::format("IAP_wheel_{}_spin", statusName(status)));
    // The flag and the product are set before the spin starts, since onWheelRotationDecided uses
    // them to redeem the purchase and clear its announcement.
    boughtBonusSpinning_ = true;
    boughtProduct_ = wheelSpinProduct(status);
    freeSpinBtn_->setEnabled(false);
    spin(status);
}

// The common start of free and bought spins. The caller has already locked the buttons and either
// booked the free spin or marked the spin as bought.
void WheelScene::spin(Status status) {
    if (!app.constants.SEPARATE_MACHINE) {
        for (const UniversalSound sound : LOBBY_SOUNDS) app.universalSounds->fadeOut(sound, LOBBY_FADE_OUT);
    }
    playSound(UniversalSound::screenWheelRotation);
    // The ring records this status at once, and onWheelRotationDecided reads it from there to work
    // out the prize. Leaving this call out would pay by the status of an earlier spin.
    statusRing_->rotateStatusWheelAccordingToStatus(status);
    step(kind_ == WheelKind::classic ? "getProbabilityMassFunctionDependingOnWheelStatus"
                                     : "getProbabilityMassFunction");
    // Cleared so that an empty prize at the end means that this spin's save did not go through,
    // and the prize of the last spin is not shown again.
    prize_.reset();
    rotationWidget_->start(wheelService_.getProbabilityMassFunction(status));
}

// The prize is saved as soon as it is drawn, while the disc slows down towards it: an app that is killed
// meanwhile neither loses it nor may spin again for another.
void WheelScene::onWheelRotationDecided(double rotation, double restingRotation) {
    step("onWheelRotationDecided");
    const WheelPrize prize = wheelService_.getPrize(rotation, statusRing_->statusWheelPosition());
    const auto grant = [&](UserRecord& user) { bookWheelPrize(user, prize, restingRotation); };
    if (boughtBonusSpinning_) {
        // Until this save the spin is a stuck purchase, so one that is cut off can be spun again.
        purchaseFlow_.redeem([&](UserRecord& user) {
            grant(user);
            const auto told = std::ranges::find(user.announcedPurchases, boughtProduct_);
            // A simulated purchase was not announced, so the product may be missing here. Erasing
            // the entry lets the next purchase of the same product count as new.
            if (told != user.announcedPurchases.end()) user.announcedPurchases.erase(told);
        });
    } else {
        app.userFacadeService->update(grant);
    }
    // Set last, so it is reached only once the save above has returned.
    prize_ = prize;
}

void WheelScene::onWheelRotationEnd(double rotation) {
    step("onWheelRotationEnd");
    if (!app.constants.SEPARATE_MACHINE) {
        for (const UniversalSound sound : LOBBY_SOUNDS) app.universalSounds->fadeIn(sound, LOBBY_FADE_IN);
    }
    // The flag is cleared before the listener runs, so that a free spin which became ready during
    // the bought one gets its button back.
    if (std::exchange(boughtBonusSpinning_, false))
        bonusTimerServiceListener(app.bonusTimerService->getSecondsLeft());
    if (!prize_) {
        // Its save failed: a bought spin is still a stuck purchase, and nothing is shown that was not paid.
        print("WHEEL: The prize of sector {} could not be saved",
              wheelService_.getSectorForRotation(rotation));
        return setUserActionEnabled(true);
    }
    print("WHEEL: Stopped on sector {}, won {}", wheelService_.getSectorForRotation(rotation), prize_->money);
    step("determineDeltaRotationForInnerWheelMask");
    // The mask is turned onto the winning sector while it is still transparent, and showResult
    // then flashes it.
    mask_->rotation = wheelService_.determineDeltaRotationForInnerWheelMask(rotation);
    scope.run(showResult(*prize_));
}

// Flashes the mask, with 200 ms in, 100 ms held and 1000 ms out, then waits for the panel. The
// table is unlocked only at the end, about 6.3 s after the disc has stopped, so no new spin can be
// bought under the old result.
stage::Task WheelScene::showResult(WheelPrize prize) {
    co_await scope.tween(mask_, {.alpha = 1}, FLASH_IN);
    step("onWheelRotationEnd_transition1");
    co_await scope.tween(mask_, {.alpha = 0}, FLASH_OUT, {.delay = FLASH_HOLD});
    step("onWheelRotationEnd_transition2");
    co_await resultsPanel_->show(prize);
    setUserActionEnabled(true);
}

}  // namespace slots
