/*
 * Sells one pack of credits at a special price, with a countdown, on top of the scene that opened
 * it. While it is open it owns the timer service's listener; updateTime passes the ticks on to the
 * opener and closes the overlay when the offer ends. A tap on buy goes through PurchaseFlow and
 * comes back in onCreditsItemBuy, which grants the credits, tells the opener and closes. closing_
 * marks that the end has begun, so that neither a tap nor an expired timer starts anything more.
 */
#include "scenes/store/special_offers_overlay.hpp"

#include "content/edition.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/routes/special_offers.hpp"
#include "scenes/store/purchase_flow.hpp"
#include "scenes/store/special_offer_service_ui.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/player/purchase_log_service.hpp"
#include "services/player/user_record.hpp"
#include "services/store/products.hpp"
#include "services/store/special_offer_service.hpp"
#include "services/store/special_offer_timer_service.hpp"
#include "stage/scene_manager.hpp"

namespace slots {
namespace {

constexpr auto PRICE = "$0.99";

class SpecialOffersOverlay : public GameOverlay<SpecialOffersParams> {
public:
    explicit SpecialOffersOverlay(App& theApp) : GameOverlay(theApp, "SPECIAL_OFFERS") {}

private:
    void createScene(const SpecialOffersParams& /*given*/) override {
        const Pack art = pack(PrefixKind::SpecialOfferService);
        swallowTouches(*view->addImage(
            getJPGImageSheet(art, "specialOfferBack").frame("Banner_OnlyForYou_10"), onScreen(0.5, 0.5)));
        addButton(*view, getImageSheet(art, "specialOffer"),
                  {.name = "creditsBuyNowBtn",
                   .frame = "B_Buy(off)_01",
                   .pressedFrame = "B_Buy(on)_01",
                   .at = onScreen(0.83, 0.3755)},
                  [this] { buy(); });
        addLabel("creditsLabel", onScreen(0.46, 0.347), CENTRE, 1.5)
            ->drawValue(app.specialOfferService->getCreditsReward());
        addLabel("priceLabel", onScreen(0.55, 0.405), CENTRE, 1.2)->drawText(PRICE);
        timerLabel_ = addLabel("timerLabel", onScreen(0.56, 0.778), LEFT_MIDDLE, 1.3);

        // Takes the listener over from the gift, which is why updateTime has to call the gift's
        // function itself.
        app.specialOfferTimerService->setListener(
            scope.guard([this](SecondsLeft seconds) { updateTime(seconds); }));
        // Fills the label before the first tick; timerLabel_ must exist by now.
        updateTime(app.specialOfferTimerService->getSecondsLeft());
    }

    void enterScene(const SpecialOffersParams& /*given*/) override { logEvent("SpecialOffers_Enter"); }

    // Gives the listener back to the opener, whose countdown would otherwise stand still after the
    // overlay has gone.
    void exitScene() override { app.specialOfferTimerService->setListener(params().timerUpdateFunction); }

    CounterPtr addLabel(std::string name, Point at, Point refPoint, double scale) {
        return addCounter(*view, {.name = std::move(name),
                                  .font = bitmapFont("store_general_40_60"),
                                  .at = at,
                                  .refPoint = refPoint,
                                  .maxWidth = fromArt(400),
                                  .scaleChars = scale});
    }

    void updateTime(SecondsLeft seconds) {
        params().timerUpdateFunction(seconds);
        if (app.specialOfferService->checkStateOfOffer()) {
            // The offer's state decides about closing, not the time: an active offer without a
            // time just leaves the label as it is. An expired one stays open while a purchase is
            // waiting, because the result is delivered to this overlay.
            if (seconds) timerLabel_->drawText(formatOfferTime(*seconds));
        } else if (!purchase_.isWaiting() && !closing_) {
            print("SPECIAL_OFFERS_timeExpired_hiding_overlay");
            close();
        }
    }

    void buy() {
        if (closing_) return;
        // Must come before the call: the flow may run onAbandoned before it returns, and switching
        // off afterwards would leave the input dead.
        userActionEnabled = false;
        purchase_.buy({.product = std::string(SPECIAL_OFFER_PRODUCT),
                       .listenerStep = "onBuyBtnEvent_transactionListener",
                       .onPurchased = [this](PaidBy /*source*/) { onCreditsItemBuy(); },
                       .onAbandoned = [this] { userActionEnabled = true; }});
    }

    void onCreditsItemBuy() {
        step("onCreditsItemBuy");
        // Read once, so that the amount logged and the amount granted are the same.
        const Credits reward = app.specialOfferService->getCreditsReward();
        print("TOTAL REWARD = {}", reward.value());
        // Balance and purchase log are handled inside the grant, so they belong to the same save
        // that removes the stuck purchase.
        purchase_.redeem([&](UserRecord& user) {
            user.balance += reward;
            app.purchaseLogService->logPurchase(user, std::string(SPECIAL_OFFER_PRODUCT));
        });
        // Comes after redeem, so an opener that redraws the balance finds the new one.
        params().onSomethingBoughtFunction();
        app.flurryAnalyticsService->logPurchaseEvent("Special_Offer_Credits_Bought");
        app.specialOfferService->onItemBought();
        showPurchaseOkDialog(app);
        close();
    }

    void close() {
        // Set before the callback, so that a tick or tap arriving during the closing finds it.
        closing_ = true;
        userActionEnabled = false;
        params().onCloseFunction();
    }

    PurchaseFlow purchase_{*this};
    CounterPtr timerLabel_;
    bool closing_ = false;
};

}  // namespace

void registerSpecialOffersOverlay(App& app) {
    // The gift opens the overlay by this same key.
    app.scenes.add<SpecialOffersOverlay>(SPECIAL_OFFERS_OVERLAY, app);
}

}  // namespace slots
