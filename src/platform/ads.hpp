#pragma once

#include <array>
#include <functional>
#include <string>

namespace slots::platform {

enum class AdNetwork { vungle, adColony, chartBoost, unityAds };

inline constexpr std::array AD_NETWORKS{AdNetwork::vungle, AdNetwork::adColony, AdNetwork::chartBoost,
                                        AdNetwork::unityAds};

/// What a network reports. `closed` ends every ad, whether it has paid or not.
enum class AdPhase { init, adEnd, reward, completed, closed, error };

/// Each network has its own word for an ad that was watched to its end.
constexpr AdPhase payingPhase(AdNetwork network) {
    if (network == AdNetwork::vungle) return AdPhase::adEnd;
    return network == AdNetwork::unityAds ? AdPhase::completed : AdPhase::reward;
}

/// Whether the network waits for `Ads::load` once it has reported `init`. The others load by themselves.
constexpr bool needsLoading(AdNetwork network) {
    return network == AdNetwork::adColony || network == AdNetwork::chartBoost;
}

/// What a network knows the app by.
struct AdAccount {
    std::string appId{};
    std::string zoneId{};     ///< AdColony's, of the rewarded video
    std::string signature{};  ///< Chartboost's; a secret
};

/// Plays an ad for a backend that has no window of its own.
class AdScreen {
public:
    virtual ~AdScreen() = default;

    virtual void play(std::function<void(bool watchedToTheEnd)> onEnd) = 0;
};

/// The rewarded videos of the ad networks. Events arrive on a later frame.
class Ads {
public:
    using Listener = std::function<void(AdPhase)>;

    virtual ~Ads() = default;

    virtual void init(AdNetwork network, const AdAccount& account, Listener listener) = 0;
    virtual void load(AdNetwork network) = 0;
    virtual bool isLoaded(AdNetwork network) const = 0;
    virtual void show(AdNetwork network) = 0;
    /// Null takes the screen away again.
    virtual void setScreen(AdScreen* screen) = 0;
};

}  // namespace slots::platform
