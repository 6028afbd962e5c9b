/*
 * Asks the player whether to watch a video, shows one from a network picked at random and pays
 * credits when that network reports the phase that earns them. `checkVideoAd` leads to the
 * question, a yes leads to `displayAd` after a short lead-in, and the networks answer through
 * `onAdEvent`. `asking_` covers the time of the question, and `displayingAdNow_` the time from the
 * yes to the first event that is not `init`; `checkVideoAd` asks nothing while either is set.
 */
#include "services/store/video_ad_service.hpp"

#include "base/random.hpp"
#include "content/edition.hpp"
#include "content/i18n_service.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "services/analytics/flurry_analytics_service.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/cloud_variable_service.hpp"
#include "services/player/user_facade_service.hpp"

namespace slots {
namespace {

using platform::AD_NETWORKS;
using platform::AdNetwork;
using platform::AdPhase;

constexpr Credits REWARD = 1000;
constexpr Millis LEAD_IN = 1000ms;

struct NetworkNames {
    const char* provider;
    const char* inLog;
    const char* watchedEvent;
};

// The enum's value is the index, so the rows must stand in the order of `AdNetwork`. The array's
// size follows `AD_NETWORKS`: a network added there without a row here would get null names.
const NetworkNames& namesOf(AdNetwork network) {
    static constexpr std::array<NetworkNames, AD_NETWORKS.size()> NAMES{
        {{"vungle", "VUNGLE", "Vungle_Ad_Watched"},
         {"adColony", "AD_COLONY", "AdColony_Ad_Watched"},
         {"chartBoost", "CHART_BOOST", "ChartBoost_Ad_Watched"},
         {"unityAds", "UNITY_ADS", "UnityAds_Ad_Watched"}}};
    return NAMES.at(static_cast<std::size_t>(network));
}

// The names must follow the order of `AdPhase`; `at` throws for a phase beyond the last of them.
const char* nameOf(AdPhase phase) {
    constexpr std::array NAMES{"init", "adEnd", "reward", "completed", "closed", "error"};
    return NAMES.at(static_cast<std::size_t>(phase));
}

const BuildConstants::AdIds& adIds(const App& app) {
    return app.platform.device.isIphoneOs() ? app.constants.IOS_ADS : app.constants.ANDROID_ADS;
}

// Without a value, `shoulUserGetAd` is false at every level of that edition.
std::optional<int> firstLevelWithAds(std::string_view edition) {
    if (edition == "tarvik") return 12;
    if (edition == "ombrel" || edition == "fendrik") return 17;
    return std::nullopt;
}

}  // namespace

// AdColony's app id decides for all networks. The constructor reads it with `value`, which throws
// when there is none, so this has to be true before a service is built.
bool VideoAdService::isAvailable(const App& app) {
    const platform::Device& device = app.platform.device;
    return app.constants.VIDEO_ADS_ACTIVE && (device.isIphoneOs() || device.isAndroidOs()) &&
           adIds(app).AD_COLONY_APP_ID;
}

VideoAdService::VideoAdService(App& app) : app_(app), scope_(app.stage) {
    const BuildConstants::AdIds& ids = adIds(app);
    init(AdNetwork::vungle,
         {app.platform.device.isIphoneOs() ? app.constants.IOS_APP_ID : app.constants.ANDROID_APP_PACKAGE});
    init(AdNetwork::adColony, {ids.AD_COLONY_APP_ID.value(), ids.AD_COLONY_ZONE_ID.value_or("")});
    // This network needs both its id and its signature; with one of them missing it is not
    // started.
    if (ids.CHARTBOOST_APP_ID && ids.CHARTBOOST_APP_SIGNATURE)
        init(AdNetwork::chartBoost,
             {.appId = *ids.CHARTBOOST_APP_ID, .signature = *ids.CHARTBOOST_APP_SIGNATURE});
    if (ids.UNITY_ADS_GAME_ID) init(AdNetwork::unityAds, {*ids.UNITY_ADS_GAME_ID});
}

void VideoAdService::init(AdNetwork network, const platform::AdAccount& account) {
    app_.loggingService->print("VIDEO_AD_SERVICE: {} init called!", namesOf(network).inLog);
    // The event carries just a phase, so the network is captured here and one handler can serve
    // them all.
    app_.platform.ads.init(network, account,
                           scope_.guard([this, network](AdPhase phase) { onAdEvent(network, phase); }));
}

void VideoAdService::onAdEvent(AdNetwork network, AdPhase phase) {
    app_.loggingService->print("VIDEO_AD_SERVICE:{}Listener, event = {}", namesOf(network).provider,
                               nameOf(phase));
    // An `init` event says nothing about a running ad. It returns before the flag is cleared,
    // because a network that finishes its start while another one's ad plays would otherwise open
    // the way to a second ad.
    if (phase == AdPhase::init) {
        if (needsLoading(network)) app_.platform.ads.load(network);
        return;
    }
    // Each other phase ends the display, and one ad may report several. Payment hangs on the one
    // phase that `payingPhase` names: if that is `reward`, a `closed` after it pays nothing more.
    displayingAdNow_ = false;
    if (phase == AdPhase::error) {
        showNoAdsAvailableDialog();
    } else if (phase == payingPhase(network)) {
        app_.flurryAnalyticsService->logEvent(namesOf(network).watchedEvent);
        payReward();
    }
}

void VideoAdService::payReward() {
    // Calls a copy, because the callback may itself use `setCallbackFunction`, which would replace
    // the function while it runs.
    const Callback callback = callback_;
    if (!callback) return;
    // The credits are added before the callback runs, as it is told of a reward that is already in
    // the record.
    app_.userFacadeService->addCredits(REWARD);
    callback();
}

void VideoAdService::checkVideoAd() {
    // A second question behind an unanswered one could start two ads at once.
    if (asking_) return;
    // In review mode on iOS the question skips the conditions on level, edition and purchases.
    // Clearing the callback makes the ad pay nothing; this comes after the check for a running ad,
    // which still needs its callback to pay.
    if (app_.platform.device.isIphoneOs() && app_.cloudVariableService->isInReviewMode()) {
        if (!noAdIsShownRightNow()) return;
        setCallbackFunction(nullptr);
        displayTestAdDialogForIosReviewTeam();
    } else if (shoulUserGetAd() && noAdIsShownRightNow()) {
        displayAdDialog();
    }
}

bool VideoAdService::shoulUserGetAd() {
    const UserRecord& user = app_.userFacadeService->refresh();
    const std::optional<int> firstLevel = firstLevelWithAds(app_.edition.id());
    // With a first level of 12, a player at level 12 without purchases qualifies, while one at
    // level 11, or one with a single purchase, does not.
    const bool result = firstLevel && user.purchases.empty() && user.level >= *firstLevel;
    app_.loggingService->print("VIDEO_AD_SERVICE: shoulUserGetAd = {}", result);
    return result;
}

bool VideoAdService::noAdIsShownRightNow() const {
    app_.loggingService->print("VIDEO_AD_SERVICE: noAdIsShownRightNow = {}", !displayingAdNow_);
    return !displayingAdNow_;
}

void VideoAdService::displayAdDialog() {
    const I18nService& texts = *app_.i18nService;
    askConsent(
        {texts.getText("videoAdConfirmationDialogHeading"),
         texts.getText("videoAdConfirmationDialogBody"),
         {texts.getText("videoAdConfirmationDialogButtonYes"),
          texts.getText("videoAdConfirmationDialogButtonNo")}},
        [this](bool yes) { app_.flurryAnalyticsService->logEvent(yes ? "Video_Ad_Yes" : "Video_Ad_No"); });
}

void VideoAdService::displayTestAdDialogForIosReviewTeam() {
    // Passes no `onAnswer`, so these answers stay out of the counts of `Video_Ad_Yes` and
    // `Video_Ad_No`.
    askConsent({"Video Ad!", "Do you want to support developers and view a short video ad?", {"Yes", "No"}});
}

// Button 0 counts as the yes and any other as a no, so each question must list its consenting
// button first. `onAnswer` hears both answers, before the lead-in begins.
void VideoAdService::askConsent(const platform::Alert& question, const std::function<void(bool)>& onAnswer) {
    asking_ = true;
    app_.platform.dialogs.showAlert(question, scope_.guard([this, onAnswer](std::size_t button) {
        asking_ = false;
        const bool yes = button == 0;
        if (onAnswer) onAnswer(yes);
        if (!yes) return;
        // Set at the yes and not when the ad starts: a `checkVideoAd` during the lead-in must
        // already find an ad under way.
        displayingAdNow_ = true;
        scope_.after(LEAD_IN, [this] { displayAd(); });
    }));
}

void VideoAdService::displayAd() {
    std::vector<AdNetwork> ready;
    std::string states;
    for (const AdNetwork network : AD_NETWORKS) {
        // A disabled network is logged as not loaded even if it has an ad, since both conditions
        // go into the one value.
        const bool isReady = isProviderEnabled(network) && app_.platform.ads.isLoaded(network);
        if (isReady) ready.push_back(network);
        states += fmt::format("{}{}_VIDEO_LOADED = {}", states.empty() ? "" : " || ", namesOf(network).inLog,
                              isReady);
    }
    app_.loggingService->print("VIDEO_AD_SERVICE:displayAd, {}", states);
    if (ready.empty()) {
        // Without an ad no network will send the event that clears the flag, so it is cleared
        // here; left set, it would keep `checkVideoAd` from asking again. The return also keeps an
        // empty list away from `pick`.
        displayingAdNow_ = false;
        return showNoAdsAvailableDialog();
    }
    const AdNetwork chosen = app_.random.pick(ready);
    app_.loggingService->print("VIDEO_AD_SERVICE: randomAd chosen - {}", namesOf(chosen).provider);
    app_.platform.ads.show(chosen);
}

void VideoAdService::showNoAdsAvailableDialog() {
    const I18nService& texts = *app_.i18nService;
    app_.platform.dialogs.showAlert({texts.getText("videoAdNoAdDialogHeading"),
                                     texts.getText("videoAdNoAdDialogDialogBody"),
                                     {texts.getText("buttonOk")}});
}

void VideoAdService::setProviderEnabled(AdNetwork network, bool enabled) {
    if (enabled) {
        disabled_.erase(network);
    } else {
        disabled_.insert(network);
    }
}

std::string VideoAdService::getAdsInfoForDebug() const {
    std::string info;
    for (const AdNetwork network : AD_NETWORKS)
        info += fmt::format("{}{} READY: {}", info.empty() ? "" : "\n", namesOf(network).inLog,
                            app_.platform.ads.isLoaded(network));
    return info;
}

}  // namespace slots
