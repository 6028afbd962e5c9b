#pragma once

#include <set>
#include <string>

#include "platform/ads.hpp"
#include "stage/scope.hpp"

namespace slots {

namespace platform {
struct Alert;
}
struct App;

/// Offers players who have bought nothing a video ad for credits.
class VideoAdService {
public:
    /// Whether this build has ads on this device.
    static bool isAvailable(const App& app);

    explicit VideoAdService(App& app);

    /// Called when a reward has been saved. A scene wraps it in its `lifetime.guard`, so that the reward is
    /// still paid once the scene is gone. With none set, an ad pays nothing.
    void setCallbackFunction(Callback callback) { callback_ = std::move(callback); }

    /// Offers an ad if one is due. Runs after the start and on a resume.
    void checkVideoAd();
    bool shoulUserGetAd();
    bool noAdIsShownRightNow() const;

    void displayAdDialog();
    void displayTestAdDialogForIosReviewTeam();
    void displayAd();
    void showNoAdsAvailableDialog();

    /// For debugging; nothing in the game calls them.
    void setProviderEnabled(platform::AdNetwork network, bool enabled);
    bool isProviderEnabled(platform::AdNetwork network) const { return !disabled_.contains(network); }
    /// Which networks have an ad loaded, one line each, whether they are enabled or not.
    std::string getAdsInfoForDebug() const;

private:
    void init(platform::AdNetwork network, const platform::AdAccount& account);
    void onAdEvent(platform::AdNetwork network, platform::AdPhase phase);
    void askConsent(const platform::Alert& question, const std::function<void(bool yes)>& onAnswer = {});
    void payReward();

    App& app_;
    stage::Scope scope_;
    std::set<platform::AdNetwork> disabled_;
    bool asking_ = false;
    bool displayingAdNow_ = false;
    Callback callback_;
};

}  // namespace slots
