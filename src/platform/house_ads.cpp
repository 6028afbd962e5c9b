/*
 * Plays one and the same ad for whichever network is asked and posts each phase to that network's
 * listener through the call queue.
 */
#include "platform/house_ads.hpp"

namespace slots::platform {

void HouseAds::init(AdNetwork network, const AdAccount& /*account*/, Listener listener) {
    connections_[network] = {std::move(listener), !needsLoading(network)};
    report(network, AdPhase::init);
}

void HouseAds::load(AdNetwork network) {
    connections_.at(network).loaded = true;
}

bool HouseAds::isLoaded(AdNetwork network) const {
    return connections_.contains(network) && connections_.at(network).loaded;
}

void HouseAds::show(AdNetwork network) {
    if (!screen_ || !isLoaded(network)) {
        // For a network without a connection `report` stays silent, so not even this error is
        // heard.
        report(network, AdPhase::error);
        return;
    }
    screen_->play([this, network](bool watchedToTheEnd) {
        // The paying phase is posted before `closed`, and only for an ad watched to its end.
        if (watchedToTheEnd) report(network, payingPhase(network));
        report(network, AdPhase::closed);
    });
}

void HouseAds::report(AdNetwork network, AdPhase phase) {
    if (!connections_.contains(network)) return;
    // Copies the listener, so the posted call does not depend on the connection still being there.
    calls_.post([listener = connections_.at(network).listener, phase] { listener(phase); });
}

}  // namespace slots::platform
