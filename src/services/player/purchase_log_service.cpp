/*
 * Logs purchases in the player's record and tracks which of them have been reported. Each purchase
 * goes into a plain id list and a detailed list, and only the detailed one carries times and the
 * reported flag. Changes run inside the facade's update(), or directly on a record that the caller
 * is already updating, because a nested update() would throw.
 */
#include "services/player/purchase_log_service.hpp"

#include <algorithm>

#include <fmt/chrono.h>

#include "platform/clock.hpp"
#include "services/player/keep_last.hpp"
#include "services/player/user_facade_service.hpp"

namespace slots {
namespace {

constexpr int PURCHASE_LOG_LIMIT = 25;

}  // namespace

PurchaseLogService::PurchaseLogService(UserFacadeService& users, const platform::Clock& clock)
    : users_(users), clock_(clock) {}

void PurchaseLogService::logPurchase(const std::string& productId) {
    users_.update([&](UserRecord& user) { logPurchase(user, productId); });
}

void PurchaseLogService::logPurchase(UserRecord& user, const std::string& productId) const {
    const auto now = std::chrono::floor<std::chrono::seconds>(clock_.wallTime());
    // Adding the UTC offset before gmtime yields local calendar fields: 22:30 UTC at +2 hours
    // prints as 00:30 of the next day. The stored timeStamp stays unshifted.
    const std::tm localTime = fmt::gmtime(static_cast<std::time_t>((now + clock_.utcOffset(now)).count()));
    ++user.totalPurchases;
    user.purchases.push_back(productId);
    user.purchasesExtended.push_back({.id = productId,
                                      .date = fmt::format("{:%d %B %Y, %X}", localTime),
                                      .timeStamp = now.count(),
                                      .spins = user.totalSpins});
    // Only the lists are limited; totalPurchases goes on counting.
    keepLast(user.purchases, PURCHASE_LOG_LIMIT);
    keepLast(user.purchasesExtended, PURCHASE_LOG_LIMIT);
}

bool PurchaseLogService::userHasUnreportedPurchasesSince(std::int64_t time) {
    return std::ranges::any_of(users_.refresh().purchasesExtended, [time](const PurchaseLogEntry& entry) {
        return !entry.reported && entry.timeStamp >= time;
    });
}

void PurchaseLogService::markPurchasesAsReportedSince(std::int64_t time) {
    users_.update([time](UserRecord& user) {
        for (PurchaseLogEntry& entry : user.purchasesExtended) {
            if (entry.timeStamp >= time) entry.reported = true;
        }
    });
}

}  // namespace slots
