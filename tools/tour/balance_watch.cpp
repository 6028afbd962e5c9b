#include "tour/balance_watch.hpp"

#include <fmt/format.h>

#include "services/analytics/logging_service.hpp"

namespace slots::tour {
namespace {

/// App-flow steps of the bookings that change nothing in the record but the balance.
constexpr auto CREDITING_STEPS = std::to_array<std::string_view>({
    "MACHINE_enterScene",  // back from a bonus game
    "DOUBLE_GAME_onGamble",
    "DOUBLE_GAME_checkWinningCard",
    "Jackpot",
    "WHEEL_onWheelRotationDecided",
    "LOBBY_runFacebookInviteFriendsDialog_callback",
    "LOBBY_onCollect",
});
constexpr std::size_t RECENT_FLOW = 800;

}  // namespace

void BalanceWatch::check() {
    if (game_.device().faults.changes() == storageChanges_) return;
    const UserRecord now = game_.user();
    game_.expect(now.balance >= 0, "a balance that is not negative");
    game_.expect(
        now.balance == last_.balance || isBooked(now),
        fmt::format("a booking for the change from {} to {}", last_.balance.value(), now.balance.value()));
    reset();
}

void BalanceWatch::reset() {
    last_ = game_.user();
    storageChanges_ = game_.device().faults.changes();
}

bool BalanceWatch::isBooked(const UserRecord& now) const {
    if (now.totalSpins != last_.totalSpins) return true;
    // Apart from a stake, only a lost gamble takes credits.
    if (now.balance < last_.balance) return game_.scene().ends_with("doubleGame");

    UserRecord otherwise = now;
    otherwise.balance = last_.balance;
    if (otherwise != last_) return true;  // a purchase or a reward, which leaves its mark
    const auto& events = game_.device().analytics.events;
    if (!events.empty() && events.back().name.ends_with("_Ad_Watched")) return true;
    const std::string& flow = game_.app().loggingService->getAppFlowBuffer();
    return std::ranges::any_of(CREDITING_STEPS, [&](std::string_view step) {
        return flow.find(step, flow.size() - std::min(flow.size(), RECENT_FLOW)) != std::string::npos;
    });
}

}  // namespace slots::tour
