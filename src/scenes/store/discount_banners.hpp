#pragma once

#include "widgets/screen.hpp"

namespace slots {

struct CreditsBonus;

/// What a banner needs of the lobby.
struct BannerHost {
    Screen& screen;
    Callback countBalance;
    Callback showStore;
};

/// Covers the host with the banner of a discount until it is tapped.
void showDiscountBanner(const BannerHost& host, const CreditsBonus& bonus);

/// Shows the banner of a discount that the player has not seen. False when there is none, which leaves the
/// turn to the app promotion.
bool showDueDiscountBanner(const BannerHost& host);

}  // namespace slots
