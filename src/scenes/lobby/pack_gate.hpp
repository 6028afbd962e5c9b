#pragma once

#include <cstdint>

#include "widgets/glass_pane.hpp"
#include "widgets/screen.hpp"

namespace slots::lobby {

/// Stands before every machine and page: lets the player through when its pack is on the device, and
/// otherwise offers the download.
class PackGate {
public:
    PackGate(Screen& screen, GlassPane& glassPane);

    /// Switches input off. A download gives it back without calling `listener`: the player taps again.
    void checkThatResourcesAreDownloadedAndCallListenerIfYes(const Pack& pack, const Callback& listener);

private:
    void askSize(const Pack& pack, const Callback& listener);
    void showNoConnectionAlert(const Pack& pack, const Callback& listener);
    void showDownloadDialog(const Pack& pack, std::int64_t packSize);
    void startDownloading(const Pack& pack, std::int64_t packSize);

    Screen& screen_;
    GlassPane& glassPane_;
    stage::Scope scope_;
};

/// To the nearest tenth, halves up: "1.3" for 1,250,000 bytes.
std::string inMegabytes(std::int64_t bytes);

}  // namespace slots::lobby
