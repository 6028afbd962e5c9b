#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace slots::platform {

enum class TransactionState {
    purchased,
    consumed,
    cancelled,
    failed,
    restored,
    refunded,
    cannotMakePurchases,
    unknown,
};

/// Google Play's refusal to sell a product of which the player still owns an unconsumed copy.
inline constexpr int ERROR_ITEM_ALREADY_OWNED = 7;

/// One event of the store.
struct Transaction {
    TransactionState state = TransactionState::unknown;
    std::string productIdentifier{};
    /// The same in every event about one payment, and empty without a payment. With
    /// `ERROR_ITEM_ALREADY_OWNED` it is that of the owned copy.
    std::string identifier{};
    bool isError = false;
    int errorType = 0;
};

struct Product {
    std::string productIdentifier;
    std::string title;
    std::string localizedPrice;
};

std::string_view nameOf(TransactionState state);
/// For the log.
std::string describe(const Transaction& transaction);

/// The device's store. Its answers arrive on a later frame. At every `init` it reports again each payment
/// that has not been finished (Apple) or consumed (Google).
class Billing {
public:
    using Listener = std::function<void(const Transaction&)>;

    virtual ~Billing() = default;

    virtual bool isAvailable() const = 0;
    virtual void init(Listener listener) = 0;
    virtual bool canLoadProducts() const = 0;
    virtual bool canMakePurchases() const = 0;
    /// Whether the purchase sheet is a screen of the system, which sends the app to the background and so
    /// brings a resume when it closes.
    virtual bool sheetLeavesTheApp() const = 0;

    /// Answers with those of the products that the store knows, or never.
    virtual void loadProducts(const std::vector<std::string>& ids,
                              std::function<void(const std::vector<Product>&)> onLoaded) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void finishTransaction(const Transaction& transaction) = 0;
    /// Google Play only.
    virtual void consumePurchase(const std::string& productId) = 0;
};

}  // namespace slots::platform
