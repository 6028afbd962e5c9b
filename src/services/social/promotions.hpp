#pragma once

#include "base/call_queue.hpp"

namespace slots {

struct App;

// Each shows an alert when the player qualifies, and calls `onReward` once the credits are saved.

/// Offers a sibling app, once for each player.
void showCurrentPromotion(App& app, Callback onReward);
/// The welcome for new players on iPads during the two days of a store promotion.
void showPromotionReward(App& app, Callback onReward);

}  // namespace slots
