/*
 * Shows a gift button with a countdown while a special offer is active, and opens the offer
 * overlay when the gift is tapped. The constructor builds the gift transparent and disabled;
 * onEnterScene then starts the pulse and hangs one listener on the offer service and one on the
 * timer service. From there the offer listener fades the gift in or out, and the timer listener
 * redraws the time. shownAsActive_ holds the state last shown. Tweens and service listeners go
 * through scope_, so they end with the scene.
 */
#include "scenes/store/special_offer_service_ui.hpp"

#include "content/edition.hpp"
#include "scenes/routes/special_offers.hpp"
#include "services/store/special_offer_service.hpp"
#include "services/store/special_offer_timer_service.hpp"
#include "widgets/glass_pane.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr double SMALL_SCALE = 0.65;
constexpr double LARGE_SCALE = 0.75;
constexpr Millis PULSE_HALF = 700ms;
constexpr Millis FADE_TIME = 1000ms;
constexpr Millis OVERLAY_FADE_TIME = 300ms;

}  // namespace

std::string formatOfferTime(std::int64_t seconds) {
    // Hours are dropped, since the minutes wrap at 60: 1199 gives "19:59" and 3661 gives "01:01".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

SpecialOfferServiceUI::SpecialOfferServiceUI(SpecialOfferHost host, stage::Group& parent,
                                             const SpecialOfferUiConfig& config)
    : host_(std::move(host)), scope_(host_.screen.childScope()), group_(parent.addGroup()) {
    Screen& screen = host_.screen;
    const stage::ImageSheet sheet =
        screen.getImageSheet(screen.pack(PrefixKind::SpecialOfferService), "specialOffer");
    gift_ = group_->add<stage::Button>(sheet.frame("gift_01"), sheet.frame("gift_01"));
    gift_->name = "giftBtn";
    gift_->setPosition(config.gift);
    gift_->setScale(SMALL_SCALE);
    // Disabled here and transparent below, to match shownAsActive_ starting as false:
    // specialOfferListener acts on a change alone and would not correct a different start.
    gift_->setEnabled(false);
    gift_->onEvent = [this](const stage::TouchEvent& /*event*/) { step("onSpecialOffersBtnEvent"); };
    gift_->onPress = [&screen] { screen.playSound(UniversalSound::buttonPressed); };
    gift_->onRelease = [this] { onGiftTapped(); };

    group_->addImage(sheet.frame("gift_02"), config.giftTimerBack)->anchorY = config.giftTimerBackAnchorY;
    timeLabel_ = screen.addCounter(*group_, {.name = "specialOfferTimeLabel",
                                             .font = screen.bitmapFont("ombrel_gold_30_60"),
                                             .at = config.timeCountLabel,
                                             .maxWidth = fromArt(100),
                                             .scaleChars = 0.65});
    group_->alpha = 0;
}

void SpecialOfferServiceUI::onEnterScene() {
    // A machine comes back from its bonus games, and leaving may have cut a fade short.
    scope_.cancelAll();
    // Jumps to the end of whatever fade was cancelled. A change of the offer during the absence is
    // then faded from this settled state by the direct call of specialOfferListener.
    group_->alpha = shownAsActive_ ? 1 : 0;
    if (const auto& hidden = host_.objectToHideWhenOfferIsShown) hidden->alpha = 1 - group_->alpha;
    startSpecialOfferGiftAnimation(LARGE_SCALE);

    App& app = host_.screen.app;
    specialOfferListener(app.specialOfferService->checkStateOfOffer());
    app.specialOfferService->setListener(scope_.guard([this](bool active) { specialOfferListener(active); }));
    app.specialOfferTimerService->setListener(timerUpdateFunction());
    // Draws the time at once instead of leaving the old figure until the next tick.
    if (const SecondsLeft seconds = app.specialOfferTimerService->getSecondsLeft())
        updateSpecialOfferTime(seconds);
}

void SpecialOfferServiceUI::step(std::string_view function) const {
    host_.screen.app.loggingService->logAppFlowStep(fmt::format("SPECIAL_OFFER_SERVICE_UI_{}", function));
}

void SpecialOfferServiceUI::startSpecialOfferGiftAnimation(double scale) {
    step("startSpecialOfferGiftAnimation");
    // One half of the pulse starts the other: up to 0.75 in 700 ms, back to 0.65 in 700 ms. The
    // chain has no end of its own and runs until scope_ is cancelled.
    scope_.tween(gift_, {.scale = scale}, PULSE_HALF, {.easing = stage::Easing::inOutQuad})
        .then([this, scale] {
            startSpecialOfferGiftAnimation(scale == LARGE_SCALE ? SMALL_SCALE : LARGE_SCALE);
        });
}

void SpecialOfferServiceUI::specialOfferListener(bool offerIsActive) {
    step("specialOfferListener");
    // Stores the new state and compares it with the old one, so a repeated report neither restarts
    // the fades nor logs the showing again.
    if (std::exchange(shownAsActive_, offerIsActive) == offerIsActive) return;
    if (offerIsActive) host_.screen.logEvent("SpecialOffers_Showed_Special_Offer");
    gift_->setEnabled(offerIsActive);
    const double alpha = offerIsActive ? 1 : 0;
    // A fade still running the other way has to go first, or two tweens would pull at the same
    // alpha.
    groupFade_.cancel();
    groupFade_ = scope_.tween(group_, {.alpha = alpha}, FADE_TIME);
    if (!host_.objectToHideWhenOfferIsShown) return;
    objectFade_.cancel();
    objectFade_ = scope_.tween(host_.objectToHideWhenOfferIsShown, {.alpha = 1 - alpha}, FADE_TIME);
}

Countdown::Listener SpecialOfferServiceUI::timerUpdateFunction() {
    // Serves twice: as the timer's listener while the host is in front, and as the function the
    // overlay calls on its own ticks and puts back when it exits.
    return scope_.guard([this](SecondsLeft seconds) { updateSpecialOfferTime(seconds); });
}

void SpecialOfferServiceUI::updateSpecialOfferTime(SecondsLeft seconds) {
    step("updateSpecialOfferTime");
    // Without a time, or once the offer is over, the label keeps its last text while the gift
    // fades out.
    if (seconds && host_.screen.app.specialOfferService->checkStateOfOffer())
        timeLabel_->drawText(formatOfferTime(*seconds));
}

void SpecialOfferServiceUI::onGiftTapped() {
    if (!host_.screen.userActionEnabled || host_.glassPane.isVisible()) return;
    // Asked after the other checks, because the answer may have side effects in the host that an
    // ignored tap must not cause.
    if (host_.mayOpen && !host_.mayOpen()) return;
    host_.screen.logEvent("SPECIAL_OFFER_SERVICE_UI_SpecialOffers_Btn");
    step("showSpecialOffers");
    host_.glassPane.openOverlay(SPECIAL_OFFERS_OVERLAY,
                                {.onSomethingBoughtFunction = scope_.guard(host_.onSomethingWasBoughtInStore),
                                 .timerUpdateFunction = timerUpdateFunction(),
                                 .onCloseFunction = host_.glassPane.closeFunction()},
                                {.time = OVERLAY_FADE_TIME});
}

}  // namespace slots
