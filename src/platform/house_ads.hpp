#pragma once

#include <map>

#include "base/call_queue.hpp"
#include "platform/ads.hpp"

namespace slots::platform {

/// Stands in for all four networks: each always has the house ad, and reports it in its own words.
class HouseAds : public Ads {
public:
    explicit HouseAds(CallQueue& calls) : calls_(calls) {}

    void init(AdNetwork network, const AdAccount& account, Listener listener) override;
    void load(AdNetwork network) override;
    bool isLoaded(AdNetwork network) const override;
    void show(AdNetwork network) override;
    void setScreen(AdScreen* screen) override { screen_ = screen; }

protected:
    void report(AdNetwork network, AdPhase phase);
    void disconnect() { connections_.clear(); }

private:
    struct Connection {
        Listener listener;
        bool loaded = false;
    };

    CallQueue& calls_;
    AdScreen* screen_ = nullptr;
    std::map<AdNetwork, Connection> connections_;
};

}  // namespace slots::platform
