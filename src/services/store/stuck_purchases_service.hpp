#pragma once

#include <functional>
#include <string>

namespace slots {

namespace platform {
struct Transaction;
}
struct App;
struct UserRecord;

/// Keeps what has been paid for and not handed over yet in the player's record, one entry per payment.
class StuckPurchasesService {
public:
    using Grant = std::function<void(UserRecord&)>;

    explicit StuckPurchasesService(App& app) : app_(app) {}

    /// Saves a payment as a stuck purchase, unless it has been kept before: the store reports one again when
    /// the app ends between this save and the end of the transaction.
    void keep(const std::string& logicalName, const std::string& paymentId);
    /// For the store's events that no screen waits for. A payment among them has been kept already.
    void handleStuckPurchaseEvent(const platform::Transaction& transaction);

    bool has(const std::string& logicalName);
    /// Swaps one entry for what `grant` adds, in one save. Throws when there is none.
    void swapForGoods(const std::string& logicalName, const Grant& grant);
    /// The same for a purchase that has been lying there, which analytics counts.
    void getAndRemoveStuckPurchase(const std::string& logicalName, const Grant& grant);

private:
    App& app_;
};

}  // namespace slots
