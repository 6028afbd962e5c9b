/*
 * Takes one order from the tap to the moment when its goods can be granted. `buy` either delivers
 * at once or raises the glass pane, asks for confirmation if the order wants it, and goes to the
 * store, whose answers arrive in `onTransaction`. Each attempt ends in `deliver` or `abandon`, and
 * both take the pane down. `deliver` notes the payment in `paid_`, and `redeem` uses that note to
 * grant the goods in the way that suits the source.
 */
#include "scenes/store/purchase_flow.hpp"

#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/shared_state.hpp"
#include "services/store/iap_service.hpp"
#include "services/store/stuck_purchases_service.hpp"
#include "widgets/loading_glass_pane_widget.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

using platform::TransactionState;

std::string_view logTextOf(TransactionState state) {
    switch (state) {
        case TransactionState::purchased: return "PURCHASED!";
        case TransactionState::consumed: return "CONSUMED!";
        case TransactionState::refunded: return "REFUNDED!";
        case TransactionState::cancelled: return "CANCELLED!";
        case TransactionState::failed: return "FAILED!";
        case TransactionState::restored: return "RESTORED!";
        case TransactionState::cannotMakePurchases: return "CANNOT MAKE PURCHASES!";
        case TransactionState::unknown: break;
    }
    return "UNKNOWN STATE!";
}

// Only states that the player has to be told about give an alert. The others, a cancelled purchase
// among them, end the order silently.
std::optional<platform::Alert> alertFor(TransactionState state) {
    switch (state) {
        case TransactionState::failed:
            return {{"Store is not available", "Please check your account settings and Internet connection"}};
        case TransactionState::cannotMakePurchases:
            return {{"Store is not available",
                     "Your account cannot make purchases, please check your settings and try again later"}};
        case TransactionState::unknown:
            return {{"Store error", "Error happened while accessing store, please try again later"}};
        default: return std::nullopt;
    }
}

}  // namespace

// The flow has a child scope of its own, so `cancelAll` drops the callbacks of an order without
// touching the buyer's others.
PurchaseFlow::PurchaseFlow(Screen& buyer) : buyer_(buyer), app_(buyer.app), scope_(buyer.childScope()) {}

// The buyer may go away in the middle of a purchase; without this the pane would stay up.
PurchaseFlow::~PurchaseFlow() {
    endWaiting();
}

void PurchaseFlow::buy(PurchaseOrder order) {
    // Cuts off the confirmation and the store listener of an earlier order, which would otherwise
    // act on the new `order_`.
    scope_.cancelAll();
    order_ = std::move(order);
    if (app_.platform.device.isSimulator()) return deliver(PaidBy::simulator);
    // This product has been paid for but its goods are still owed, so the store is not asked for
    // money again.
    if (app_.stuckPurchasesService->has(order_.product)) return deliver(PaidBy::stuckPurchase);

    waiting_ = true;
    app_.loadingGlassPaneWidget->show();
    if (!order_.confirm) return askStore();
    // The guard ties the answer to the scope: a reply that comes after `cancelAll` does nothing.
    order_.confirm(scope_.guard([this](bool proceed) { proceed ? askStore() : abandon(); }));
}

const UserRecord& PurchaseFlow::redeem(const std::function<void(UserRecord&)>& grant) {
    // Takes the note away, so one payment grants goods once. A second call, or one with nothing
    // delivered, throws `std::bad_optional_access`.
    const Paid paid = std::exchange(paid_, std::nullopt).value();
    switch (paid.source) {
        case PaidBy::simulator: app_.userFacadeService->update(grant); break;
        case PaidBy::store: app_.stuckPurchasesService->swapForGoods(paid.product, grant); break;
        case PaidBy::stuckPurchase:
            app_.stuckPurchasesService->getAndRemoveStuckPurchase(paid.product, grant);
            break;
    }
    return app_.shared.user;
}

void PurchaseFlow::askStore() {
    // The listener is in place before the purchase starts, so that no answer is missed. Despite
    // its name, `iosPurchase` is the call on Android too.
    app_.iapService->setTransactionListener(
        order_.product, scope_, [this](const platform::Transaction& event) { onTransaction(event); });
    app_.iapService->iosPurchase(order_.product);
}

void PurchaseFlow::onTransaction(const platform::Transaction& transaction) {
    if (!order_.listenerStep.empty()) buyer_.step(order_.listenerStep);
    buyer_.print("GENERIC_IOS_STORE_LISTENER: event = {}", describe(transaction));
    app_.iapService->finishTransaction(transaction);
    buyer_.print("GENERIC_IOS_STORE_LISTENER: transaction - {}", logTextOf(transaction.state));

    // On Android a purchase is consumed first, and comes back as that.
    const bool onAndroid = app_.platform.device.isAndroidOs();
    // The order stays open and the pane stays up until the consumed state arrives.
    if (onAndroid && transaction.state == TransactionState::purchased) return;
    const bool isPaid =
        transaction.state == (onAndroid ? TransactionState::consumed : TransactionState::purchased);
    // A paid state alone is not enough: `redeem` swaps the stuck purchase for the goods, so
    // without that entry the order is abandoned.
    if (isPaid && app_.stuckPurchasesService->has(order_.product)) return deliver(PaidBy::store);

    if (const auto alert = alertFor(transaction.state)) app_.platform.dialogs.showAlert(*alert);
    abandon();
}

void PurchaseFlow::deliver(PaidBy source) {
    endWaiting();
    // An order that takes further copies keeps its listener, so later transactions for the product
    // are delivered too.
    if (!order_.takesFurtherCopies) scope_.cancelAll();
    // Set before the callback, which may call `redeem` straight away.
    paid_ = {order_.product, source};
    // Copied because the callback may start another `buy`, which overwrites `order_` while the
    // callback is still running.
    const auto onPurchased = order_.onPurchased;
    onPurchased(source);
}

void PurchaseFlow::abandon() {
    // Read before `endWaiting` clears it. If a further copy fails after a delivery, nobody is
    // waiting, so `onAbandoned` stays silent.
    const bool wasWaiting = waiting_;
    endWaiting();
    scope_.cancelAll();
    if (const Callback onAbandoned = order_.onAbandoned; wasWaiting && onAbandoned) onAbandoned();
}

void PurchaseFlow::endWaiting() {
    // The flag is cleared as it is read, so repeated calls hide the pane once for each wait.
    if (std::exchange(waiting_, false)) app_.loadingGlassPaneWidget->hide();
}

void showPurchaseOkDialog(App& app) {
    app.platform.dialogs.showAlert({"Purchase successful", "Have a good time playing the game!"});
}

}  // namespace slots
