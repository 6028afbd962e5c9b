#pragma once

#include <filesystem>

#include "base/call_queue.hpp"
#include "platform/billing.hpp"

namespace slots::platform {

class Clock;
class Dialogs;
struct Device;

/// Stands in for Apple's store on an iPhone and for Google Play elsewhere, and charges nothing. Like the real
/// ones it keeps open payments outside the app's own files.
class LocalStore : public Billing {
public:
    LocalStore(std::filesystem::path ledger, const Device& device, const Clock& clock, Dialogs& dialogs,
               CallQueue& calls);

    bool isAvailable() const override { return true; }
    void init(Listener listener) override;
    bool canLoadProducts() const override { return true; }
    bool canMakePurchases() const override { return true; }
    /// Its sheet covers the app without leaving it, so no resume follows.
    bool sheetLeavesTheApp() const override { return false; }

    void loadProducts(const std::vector<std::string>& ids,
                      std::function<void(const std::vector<Product>&)> onLoaded) override;
    void purchase(const std::string& productId) override;
    void finishTransaction(const Transaction& transaction) override;
    void consumePurchase(const std::string& productId) override;

    /// The payments that have not been finished (Apple) or consumed (Google), oldest first.
    const std::vector<Transaction>& openPayments() const { return open_; }
    /// Takes a payment without telling the app, which hears of it at its next start at the latest.
    Transaction charge(const std::string& productId);
    void report(const Transaction& transaction);

protected:
    virtual void showPurchaseSheet(const std::string& productId);

private:
    void keep(std::vector<Transaction> open);

    std::filesystem::path ledger_;
    bool isApple_;
    const Clock& clock_;
    Dialogs& dialogs_;
    CallQueue& calls_;
    Listener listener_;
    std::vector<Transaction> open_;
    int charges_ = 0;
};

}  // namespace slots::platform
