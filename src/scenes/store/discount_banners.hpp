#pragma once

#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class Screen;

/// What a banner needs of the lobby.
struct BannerHost {
    Screen& screen;
    /// The banner goes in front of what this holds.
    stage::GroupPtr parent;
    CounterPtr balanceLabel;
    Callback showStore;
};

/// Shows the banner of a discount that the player has not seen, until it is tapped or the host's scene exits.
/// False when there is none, which leaves the turn to the app promotion.
bool showDiscountBanner(const BannerHost& host);

}  // namespace slots
