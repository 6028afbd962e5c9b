#pragma once

#include <set>
#include <vector>

#include "platform/house_ads.hpp"

namespace slots::platform {

/// The house ads, with networks that a script can leave empty or make fail.
class ScriptedAds : public HouseAds {
public:
    using HouseAds::HouseAds;

    std::set<AdNetwork> withoutAds;
    std::vector<AdNetwork> shown;

    void fail(AdNetwork network) { report(network, AdPhase::error); }
    void relaunch() { disconnect(); }

    bool isLoaded(AdNetwork network) const override {
        return !withoutAds.contains(network) && HouseAds::isLoaded(network);
    }
    void show(AdNetwork network) override {
        shown.push_back(network);
        HouseAds::show(network);
    }
};

}  // namespace slots::platform
