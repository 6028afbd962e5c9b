#pragma once

#include <array>
#include <functional>
#include <string>

namespace slots::platform {

enum class AdNetwork { vungle, adColony, chartBoost, unityAds };

inline constexpr std::array AD_NETWORKS{AdNetwork::vungle, AdNetwork::adColony, AdNetwork::chartBoost,
                                        AdNetwork::unityAds};

/// What a network reports. Each has its own word for an ad watched to its end: Vungle `adEnd`, Unity Ads
/// `completed`, the other two `reward`. Any of them may say `closed`, with or without that word before it.
enum class AdPhase { init, adEnd, reward, completed, closed, error };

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
    /// AdColony and Chartboost need this once they have reported `init`; the others load by themselves.
    virtual void load(AdNetwork network) = 0;
    virtual bool isLoaded(AdNetwork network) const = 0;
    virtual void show(AdNetwork network) = 0;
    /// Null takes the screen away again.
    virtual void setScreen(AdScreen* screen) = 0;
};

}  // namespace slots::platform
