#pragma once

#include <deque>

#include "platform/local_store.hpp"

namespace slots::platform {

/// The local store with switches for everything that can go wrong. For a late answer, stay silent and call
/// `report` later.
class ScriptedStore : public LocalStore {
public:
    using LocalStore::LocalStore;

    bool available = true;
    bool loadsProducts = true;
    bool answersProductRequests = true;
    bool makesPurchases = true;
    /// Each takes the place of one purchase sheet, and gets the product's id.
    std::deque<std::function<void(const std::string&)>> nextSheets;

    void answerNextWith(TransactionState state) {
        nextSheets.emplace_back([this, state](const std::string& id) {
            report(state == TransactionState::purchased ? charge(id) : Transaction{state, id});
        });
    }

    bool isAvailable() const override { return available; }
    bool canLoadProducts() const override { return loadsProducts; }
    bool canMakePurchases() const override { return makesPurchases; }
    void loadProducts(const std::vector<std::string>& ids,
                      std::function<void(const std::vector<Product>&)> onLoaded) override {
        if (answersProductRequests) LocalStore::loadProducts(ids, std::move(onLoaded));
    }

private:
    void showPurchaseSheet(const std::string& productId) override {
        if (nextSheets.empty()) return LocalStore::showPurchaseSheet(productId);
        const auto answer = std::move(nextSheets.front());
        nextSheets.pop_front();
        answer(productId);
    }
};

}  // namespace slots::platform
