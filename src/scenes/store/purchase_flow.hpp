#pragma once

#include <functional>
#include <optional>
#include <string>

#include "stage/scope.hpp"

namespace slots {

namespace platform {
struct Transaction;
}
class Screen;
struct App;
struct UserRecord;

/// Where a product that is ready to be handed over comes from.
enum class PaidBy { store, stuckPurchase, simulator };

struct PurchaseOrder {
    std::string product;         ///< the logical name: "goldWheelSpin"
    std::string listenerStep{};  ///< the buyer's app-flow step for each store event
    /// The product is paid for and the loading pane is going. Call `PurchaseFlow::redeem`, now or later.
    std::function<void(PaidBy)> onPurchased{};
    /// The attempt ended without the product, and the loading pane is going: switch the input on again.
    Callback onAbandoned{};
    /// Runs behind the loading pane before the store is asked, to show a price. Answer true to go on.
    std::function<void(std::function<void(bool proceed)>)> confirm{};
    /// Google Play can deliver two copies for one tap. Without this, the second stays a stuck purchase.
    bool takesFurtherCopies = false;
};

/// The way from a tap on "buy" to the goods, for every screen that sells. A paid product is a stuck purchase
/// from the moment the store reports it until `redeem` swaps it for the goods in one save, so no crash or
/// closed screen can lose it or pay it twice. The flow stops listening when its scene exits.
class PurchaseFlow {
public:
    explicit PurchaseFlow(Screen& buyer);
    ~PurchaseFlow();

    /// The buyer has switched its input off. Either of the order's callbacks may run before this returns.
    void buy(PurchaseOrder order);
    /// Once for each `onPurchased`: saves `grant` together with the removal of the stuck purchase, and
    /// returns the refreshed shared record. Writing the purchase log is up to the buyer.
    const UserRecord& redeem(const std::function<void(UserRecord&)>& grant);

    /// From the tap until the store has settled the attempt.
    bool isWaiting() const { return waiting_; }

private:
    struct Paid {
        std::string product;
        PaidBy source;
    };

    void askStore();
    void onTransaction(const platform::Transaction& transaction);
    void deliver(PaidBy source);
    void abandon();
    void endWaiting();

    Screen& buyer_;
    App& app_;
    stage::Scope scope_;
    PurchaseOrder order_;
    std::optional<Paid> paid_;
    bool waiting_ = false;
};

void showPurchaseOkDialog(App& app);

}  // namespace slots
