/*
 * Keeps paid purchases in the player's record until their goods are handed over. `keep` adds an
 * entry, `has` looks for one, and a swap takes it out and grants the goods within the same update
 * of the record. A name may stand in the list several times, once for each payment, while the
 * payment ids tell a repeated report from a new payment.
 */
#include "services/store/stuck_purchases_service.hpp"

#include <algorithm>

#include "services/analytics/flurry_analytics_service.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/store/iap_service.hpp"

namespace slots {
namespace {

/// More payments than a store ever has open at once.
constexpr std::size_t REMEMBERED_PAYMENTS = 10;

bool contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

void StuckPurchasesService::keep(const std::string& logicalName, const std::string& paymentId) {
    // Compares the payment's id and not the name, so a payment reported again stays out even when
    // its entry has been swapped already.
    if (contains(app_.userFacadeService->refresh().keptPayments, paymentId)) return;
    app_.userFacadeService->update([&](UserRecord& user) {
        user.stuckPurchases.push_back(logicalName);
        user.keptPayments.push_back(paymentId);
        // Ids are appended, so the front one is the oldest: an eleventh id pushes out the first.
        // The entries in `stuckPurchases` are not cut.
        if (user.keptPayments.size() > REMEMBERED_PAYMENTS)
            user.keptPayments.erase(user.keptPayments.begin());
    });
}

void StuckPurchasesService::handleStuckPurchaseEvent(const platform::Transaction& transaction) {
    const std::string state(nameOf(transaction.state));
    app_.loggingService->print("STUCK_PURCHASE_SERVICE: event = {}, Transaction state = {}",
                               describe(transaction), state);
    app_.iapService->finishTransaction(transaction);
    app_.flurryAnalyticsService->logEvent("SPService_handle_" + state);
}

bool StuckPurchasesService::has(const std::string& logicalName) {
    return contains(app_.userFacadeService->refresh().stuckPurchases, logicalName);
}

void StuckPurchasesService::swapForGoods(const std::string& logicalName, const Grant& grant) {
    app_.userFacadeService->update([&](UserRecord& user) {
        // Takes the first entry of that name; of two payments for the same goods, one remains for
        // a later swap.
        const auto entry = std::ranges::find(user.stuckPurchases, logicalName);
        // The throw comes before the erase and the grant, so nothing is handed out without an
        // entry.
        if (entry == user.stuckPurchases.end())
            throw std::logic_error(logicalName + " has not been paid for");
        user.stuckPurchases.erase(entry);
        grant(user);
    });
}

void StuckPurchasesService::getAndRemoveStuckPurchase(const std::string& logicalName, const Grant& grant) {
    // The swap goes first, because it throws when there is no entry, and such a call must not be
    // counted as redeemed.
    swapForGoods(logicalName, grant);
    app_.flurryAnalyticsService->logEvent("SPService_REDEEM_" + logicalName);
}

}  // namespace slots
