/*
 * Turns logical product names into store ids, starts purchases and sends the store's events to
 * whoever must handle them. A purchase runs from iosPurchase through the virtual startPurchase to
 * the billing layer, and its events come back through onStoreEvent, which saves a payment before
 * passOn chooses between the awaited listener and the stuck-purchase service. The listener must be
 * set before the purchase starts, because setting it also decides which product is awaited. The
 * Google variant adds a small state machine that consumes a copy still owned and then buys again.
 */
#include "services/store/iap_service.hpp"

#include <algorithm>
#include <cctype>

#include "content/build_constants.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/shared_state.hpp"
#include "services/store/products.hpp"
#include "services/store/stuck_purchases_service.hpp"

namespace slots {
namespace {

using platform::Transaction;
using platform::TransactionState;

// How long getProductInfoForItem waits for the store before it reports an error.
constexpr Millis PRODUCT_INFO_TIMEOUT = 15000ms;

// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
std::string lowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// The two overrides work independently of each other. Only the second half is followed by a dot,
// so the package half has to bring its own separator.
std::string googlePrefix(const BuildConstants& constants) {
    return constants.ANDROID_COMPANY_PACKAGE.value_or(constants.STORE_PACKAGE_PREFIX) +
           constants.ANDROID_IAP_ALIAS.value_or(constants.ACTIVE_PROJECT) + ".";
}

}  // namespace

IapService::IapService(App& app)
    : IapService(app, app.constants.STORE_PACKAGE_PREFIX + app.constants.ACTIVE_PROJECT + ".", "") {}

// Builds the whole id table once. With the suffix "_v3", "creditsPack3" becomes the prefix
// followed by "creditspack3_v3". The table holds exactly the names from allProducts, and storeId
// throws std::out_of_range for any other name.
IapService::IapService(App& app, const std::string& prefix, const std::string& suffix)
    : app_(app), billing_(app.platform.billing), scope_(app.stage) {
    for (const std::string& product : allProducts()) {
        // The special offer has a fixed id that takes neither the lower-cased logical name nor the
        // suffix.
        storeIds_[product] = product == SPECIAL_OFFER_PRODUCT
                                 ? prefix + "special_offer.creditspack"
                                 : fmt::format("{}{}{}", prefix, lowerCase(product), suffix);
    }
}

// No store event arrives before this has called connect. Without a store the player gets an alert,
// except on a simulator, where nothing happens.
void IapService::init() {
    if (billing_.isAvailable()) {
        app_.loggingService->print("IAP_SERVICE: Available store is APPLE");
        connect();
    } else if (!app_.platform.device.isSimulator()) {
        app_.platform.dialogs.showAlert(
            {"IAP not supported", "In-app purchases are not supported on this system/device"});
    }
}

void IapService::setTransactionListener(const std::string& logicalName, stage::Scope& owner,
                                        Listener listener) {
    // The lookup comes first, so an unknown name throws before the previous listener is touched.
    awaitedId_ = storeId(logicalName);
    transactionListener_ = std::move(listener);
    listening_.cancel();
    // The pending handle carries no work. It only records whether `owner` still lives, which
    // passOn checks before it calls the listener.
    listening_ = owner.pending();
}

void IapService::iosPurchase(const std::string& logicalName) {
    if (!billing_.canMakePurchases()) {
        // This event names no product, so passOn treats it as the awaited one and the waiting
        // listener hears of the refusal.
        passOn({.state = TransactionState::cannotMakePurchases});
        return;
    }
    // The resume that follows the store's own screen is no time for an ad.
    if (billing_.sheetLeavesTheApp()) app_.shared.canDisplayVideoAd = false;
    startPurchase(storeId(logicalName));
}

void IapService::finishTransaction(const Transaction& transaction) {
    billing_.finishTransaction(transaction);
}

// The timer and the store's answer race, and the timeout handle decides which of them may call
// back. Without an available store, onError is called before this method returns.
void IapService::getProductInfoForItem(const std::string& logicalName,
                                       const std::function<void(const platform::Product&)>& onOk,
                                       const std::function<void(const std::string& message)>& onError) {
    if (!billing_.isAvailable() || !billing_.canLoadProducts()) {
        onError("Store is not active or cannot load products");
        return;
    }
    const stage::Handle timeout = scope_.after(
        PRODUCT_INFO_TIMEOUT, [onError] { onError("please check your Internet connection and try again"); });
    // Captures copies, since the answer can arrive after this method has returned and its
    // reference parameters are gone.
    const auto onLoaded = [=, this](const std::vector<platform::Product>& products) {
        app_.loggingService->print("IAP_SERVICE: Loaded {} products", products.size());
        // An inactive timer means that onError has already been called, so a late answer is
        // dropped to keep to a single callback.
        if (!timeout.isActive()) return;
        timeout.cancel();
        const auto found =
            std::ranges::find(products, storeId(logicalName), &platform::Product::productIdentifier);
        if (found != products.end()) {
            onOk(*found);
        } else {
            onError("Requested product [" + logicalName +
                    "] cannot be found in the list of valid IAP products!");
        }
    };
    // Asks for all products, not just the wanted one, which is why the answer has to be searched.
    std::vector<std::string> ids;
    for (const auto& [name, id] : storeIds_) ids.push_back(id);
    billing_.loadProducts(ids, scope_.guard(onLoaded));
}

// The reverse of storeId, by linear search. An id outside the table gives nullopt, and such a
// payment is neither saved nor consumed on Google Play.
std::optional<std::string> IapService::getItemLogicalName(const std::string& storeId) const {
    for (const auto& [name, id] : storeIds_) {
        if (id == storeId) return name;
    }
    return std::nullopt;
}

// The handler calls the virtual onStoreEvent, so the same registration serves both stores.
void IapService::connect() {
    billing_.init(scope_.guard([this](const Transaction& transaction) { onStoreEvent(transaction); }));
}

void IapService::startPurchase(const std::string& productId) {
    billing_.purchase(productId);
}

// The payment is saved before passOn runs, so it is already on record when the listener starts to
// hand over the goods.
void IapService::onStoreEvent(const Transaction& transaction) {
    app_.loggingService->print("IAP_SERVICE: appleTransactionListener event = {}", describe(transaction));
    if (transaction.state == TransactionState::purchased) keepPayment(transaction);
    passOn(transaction);
}

// Does nothing for a product outside the table or a transaction without an identifier, so callers
// need not check either.
void IapService::keepPayment(const Transaction& transaction) {
    const auto product = getItemLogicalName(transaction.productIdentifier);
    if (product && !transaction.identifier.empty())
        app_.stuckPurchasesService->keep(*product, transaction.identifier);
}

// The listener gets an event only while its owner lives and the product matches or is not named.
// Everything else, such as a payment for another product or one whose screen has closed, goes to
// the stuck-purchase service.
void IapService::passOn(const Transaction& transaction) {
    // A store need not name the product when it refuses.
    const bool isAwaited =
        transaction.productIdentifier.empty() || transaction.productIdentifier == awaitedId_;
    if (listening_.isActive() && isAwaited) {
        // Calls a copy, because the listener may set a new listener while it runs and so replace
        // the member.
        const Listener listener = transactionListener_;
        listener(transaction);
    } else {
        app_.stuckPurchasesService->handleStuckPurchaseEvent(transaction);
    }
}

IapServiceGoogle::IapServiceGoogle(App& app) : IapService(app, googlePrefix(app.constants), "_v3") {}

void IapServiceGoogle::startPurchase(const std::string& productId) {
    // Resetting the state gives each purchase one attempt at clearing an owned copy. It happens
    // before the store is called, so that the events of this purchase meet the new state.
    ownedCopy_ = OwnedCopy::none;
    itemToPurchase_ = productId;
    billing_.purchase(productId);
}

// Normally a purchase goes purchased, saved, consumed, with ownedCopy_ staying at none. If the
// item is already owned, the state moves from none to consuming, the consumed event moves it to
// consumed and starts the purchase again. A second "already owned" error then finds the state no
// longer at none and reaches the listener as an ordinary failure.
void IapServiceGoogle::onStoreEvent(const Transaction& transaction) {
    LoggingService& log = *app_.loggingService;
    log.print("IAP_SERVICE: googleTransactionListener event = {}", describe(transaction));
    // Consuming makes the store forget a payment, so it is always kept first.
    if (transaction.state == TransactionState::purchased &&
        getItemLogicalName(transaction.productIdentifier)) {
        keepPayment(transaction);
        billing_.consumePurchase(transaction.productIdentifier);
    }
    // Only the consumption that cleared the way for a new purchase may start one. The consumption
    // after a normal purchase finds the state at none and is merely passed on.
    if (transaction.state == TransactionState::consumed && ownedCopy_ == OwnedCopy::consuming &&
        transaction.productIdentifier == itemToPurchase_) {
        log.print("IAP_SERVICE:Stuck item consumed, attempting to purchase");
        // Set before buying again, so that another "already owned" error cannot start a second
        // round of consuming.
        ownedCopy_ = OwnedCopy::consumed;
        billing_.purchase(itemToPurchase_);
    }
    if (transaction.isError && transaction.errorType == platform::ERROR_ITEM_ALREADY_OWNED &&
        ownedCopy_ == OwnedCopy::none) {
        log.print("IAP_SERVICE:Item not consumed, attempting to consume and purchase");
        ownedCopy_ = OwnedCopy::consuming;
        keepPayment(transaction);
        billing_.consumePurchase(itemToPurchase_);
        // The listener does not hear this error, because the purchase is still under way.
        return;
    }
    passOn(transaction);
}

}  // namespace slots
