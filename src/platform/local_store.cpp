/*
 * Plays the part of a store from a fixed price list, with a JSON ledger file as its lasting state.
 * A purchase passes from the checks to the sheet, then to `charge`, which writes the ledger, and
 * only then to the listener. `open_` mirrors the ledger: `init` fills it, and later changes go
 * through `keep`. Outcomes reach the listener through the call queue, so `init` has to set it
 * first.
 */
#include "platform/local_store.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/disk_files.hpp"
#include "platform/json_reader.hpp"

namespace slots::platform {
namespace {

struct Listing {
    std::string_view name;  // as it stands in the product id
    std::string_view title;
    std::string_view price;
};

// `findProduct` takes the first entry that matches, so the order counts when an id contains
// several of these names.
constexpr auto LISTINGS = std::to_array<Listing>({
    {"creditspack1", "Vault of Credits", "$99.99"},
    {"creditspack2", "Chest of Credits", "$49.99"},
    {"creditspack3", "Sack of Credits", "$19.99"},
    {"creditspack4", "Bag of Credits", "$9.99"},
    {"creditspack5", "Stack of Credits", "$4.99"},
    {"creditspack6", "Handful of Credits", "$1.99"},
    {"charmspack1", "Royal Charms", "$19.99"},
    {"charmspack2", "Great Charms", "$9.99"},
    {"charmspack3", "Fine Charms", "$4.99"},
    {"charmspack4", "Lucky Charms", "$1.99"},
    {"boostspack1", "x10 Boosts", "$19.99"},
    {"boostspack2", "x5 Boosts", "$9.99"},
    {"boostspack3", "x3 Boosts", "$4.99"},
    {"boostspack4", "x2 Boosts", "$1.99"},
    {"silverwheelspin", "Silver Wheel Spin", "$1.99"},
    {"goldwheelspin", "Gold Wheel Spin", "$4.99"},
    {"platinumwheelspin", "Platinum Wheel Spin", "$9.99"},
    {"special_offer", "Special Offer", "$0.99"},
});

// The name may stand anywhere in the id: "shop.creditspack4" finds "Bag of Credits" at $9.99. The
// product keeps the whole id.
std::optional<Product> findProduct(const std::string& id) {
    for (const Listing& listing : LISTINGS) {
        if (id.find(listing.name) != std::string::npos) {
            return Product{id, std::string(listing.title), std::string(listing.price)};
        }
    }
    return std::nullopt;
}

std::vector<Transaction> readLedger(const std::filesystem::path& file) {
    // Declared outside the `try`, so that entries added before a `DataError` survive it.
    std::vector<Transaction> open;
    try {
        for (const JsonReader& payment :
             JsonReader::fromText(readWholeFile(file).value_or("[]"), "").items()) {
            open.push_back({TransactionState::purchased, payment.get<std::string>("product"),
                            payment.get<std::string>("payment")});
        }
    } catch (const DataError&) {
        // A damaged ledger must not keep the game from starting; what could be read still counts.
    }
    return open;
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path ledger, const Device& device, const Clock& clock,
                       Dialogs& dialogs, CallQueue& calls)
    : ledger_(std::move(ledger)),
      isApple_(device.isIphoneOs()),
      clock_(clock),
      dialogs_(dialogs),
      calls_(calls) {}

void LocalStore::init(Listener listener) {
    listener_ = std::move(listener);
    open_ = readLedger(ledger_);
    // Payments left open by an earlier run are reported again at each start until they are
    // finished or consumed.
    for (const Transaction& payment : open_) report(payment);
}

void LocalStore::loadProducts(const std::vector<std::string>& ids,
                              std::function<void(const std::vector<Product>&)> onLoaded) {
    std::vector<Product> products;
    for (const std::string& id : ids) {
        // An id without a listing is dropped without an error; the others keep the order of `ids`.
        if (const auto product = findProduct(id)) products.push_back(*product);
    }
    calls_.post([onLoaded = std::move(onLoaded), products] { onLoaded(products); });
}

void LocalStore::purchase(const std::string& productId) {
    const auto owned = std::ranges::find(open_, productId, &Transaction::productIdentifier);
    // Off Apple, a product with an open payment cannot be bought again until it is consumed, and
    // the failure carries that payment's identifier. On Apple, several payments for one product
    // may be open together.
    if (!isApple_ && owned != open_.end()) {
        report({TransactionState::failed, productId, owned->identifier, true, ERROR_ITEM_ALREADY_OWNED});
    } else if (!findProduct(productId)) {
        report({.state = TransactionState::failed, .productIdentifier = productId, .isError = true});
    } else {
        showPurchaseSheet(productId);
    }
}

void LocalStore::finishTransaction(const Transaction& transaction) {
    std::vector<Transaction> open = open_;
    const auto isIt = [&](const Transaction& payment) {
        return payment.identifier == transaction.identifier;
    };
    // Matches the payment, not the product, and writes the ledger only if something was removed.
    // Elsewhere a payment is closed by `consumePurchase`.
    if (isApple_ && std::erase_if(open, isIt) > 0) keep(std::move(open));
}

void LocalStore::consumePurchase(const std::string& productId) {
    std::vector<Transaction> open = open_;
    const auto owned = std::ranges::find(open, productId, &Transaction::productIdentifier);
    if (owned == open.end()) return;
    // Built before the erase, which invalidates `owned`.
    const Transaction consumed{TransactionState::consumed, productId, owned->identifier};
    open.erase(owned);
    keep(std::move(open));
    report(consumed);
}

Transaction LocalStore::charge(const std::string& productId) {
    // The counter keeps apart two charges made at the same clock reading: at a count of 5000 they
    // become "5000-1" and "5000-2".
    Transaction payment{TransactionState::purchased, productId,
                        fmt::format("{}-{}", clock_.wallTime().count(), ++charges_)};
    std::vector<Transaction> open = open_;
    open.push_back(payment);
    keep(std::move(open));
    return payment;
}

void LocalStore::report(const Transaction& transaction) {
    // The transaction is copied into the queued call, but the listener is looked up when the call
    // runs. The store must still exist then.
    calls_.post([this, transaction] {
        if (listener_) listener_(transaction);
    });
}

void LocalStore::showPurchaseSheet(const std::string& productId) {
    // `value()` throws for an unknown product; `purchase` checks for one before it comes here.
    const Product product = findProduct(productId).value();
    const Alert sheet{fmt::format("{}: {}", product.title, product.localizedPrice),
                      "This is a local sample store.\nNo money is charged.",
                      {"Cancel", "Buy"}};
    dialogs_.showScreen(sheet, [this, productId](std::size_t button) {
        // Buttons count from 0, so 1 is "Buy" and any other index cancels. `charge` runs before
        // `report`, so the payment is in the ledger before the app can hear of it.
        report(button == 1 ? charge(productId) : Transaction{TransactionState::cancelled, productId});
    });
}

void LocalStore::keep(std::vector<Transaction> open) {
    Json::Array payments;
    for (const Transaction& payment : open) {
        payments.emplace_back(
            Json::Object{{"product", payment.productIdentifier}, {"payment", payment.identifier}});
    }
    // The file comes first: if writing throws, `open_` still holds the earlier list.
    writeWholeFile(ledger_, Json(payments).dump());
    open_ = std::move(open);
}

}  // namespace slots::platform
