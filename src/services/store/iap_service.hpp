#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/billing.hpp"
#include "stage/scope.hpp"

namespace slots {

struct App;

/// Sells the game's products, by their logical names, through Apple's store. Every payment is saved as a
/// stuck purchase before anything else hears of it. Screens buy through `PurchaseFlow`.
class IapService {
public:
    using Listener = platform::Billing::Listener;

    explicit IapService(App& app);
    virtual ~IapService() = default;

    virtual void init();

    /// `listener` hears the events of this one product until `owner` is cancelled or another listener is set.
    /// It has to finish them; all other events go to the stuck-purchase service.
    void setTransactionListener(const std::string& logicalName, stage::Scope& owner, Listener listener);
    /// On Google Play as well.
    void iosPurchase(const std::string& logicalName);
    void finishTransaction(const platform::Transaction& transaction);

    /// Calls exactly one of the two. A scene wraps both in its scope's `guard`.
    void getProductInfoForItem(const std::string& logicalName,
                               const std::function<void(const platform::Product&)>& onOk,
                               const std::function<void(const std::string& message)>& onError);
    std::optional<std::string> getItemLogicalName(const std::string& storeId) const;
    const std::string& storeId(const std::string& logicalName) const { return storeIds_.at(logicalName); }

protected:
    /// Store ids are `prefix`, the product's name and, but for the special offer, `suffix`.
    IapService(App& app, const std::string& prefix, const std::string& suffix);

    void connect();
    virtual void startPurchase(const std::string& productId);
    virtual void onStoreEvent(const platform::Transaction& transaction);
    void keepPayment(const platform::Transaction& transaction);
    void passOn(const platform::Transaction& transaction);

    App& app_;
    platform::Billing& billing_;

private:
    stage::Scope scope_;
    std::map<std::string, std::string> storeIds_;
    std::string awaitedId_;
    Listener transactionListener_;
    stage::Handle listening_;
};

/// The same through Google Play, where a product has to be consumed before it can be bought again.
class IapServiceGoogle : public IapService {
public:
    explicit IapServiceGoogle(App& app);

    void init() override { connect(); }

private:
    /// How far the purchase has come in getting an owned copy out of its way.
    enum class OwnedCopy { none, consuming, consumed };

    void startPurchase(const std::string& productId) override;
    void onStoreEvent(const platform::Transaction& transaction) override;

    std::string itemToPurchase_;
    OwnedCopy ownedCopy_ = OwnedCopy::none;
};

}  // namespace slots
