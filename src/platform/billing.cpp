/*
 * Puts store transactions into words, as one line of text that holds the state's name, the product
 * and the error fields.
 */
#include "platform/billing.hpp"

#include <fmt/format.h>

namespace slots::platform {

std::string_view nameOf(TransactionState state) {
    switch (state) {
        case TransactionState::purchased: return "purchased";
        case TransactionState::consumed: return "consumed";
        case TransactionState::cancelled: return "cancelled";
        case TransactionState::failed: return "failed";
        case TransactionState::restored: return "restored";
        case TransactionState::refunded: return "refunded";
        case TransactionState::cannotMakePurchases: return "cannotMakePurchases";
        // Leaves the switch to share the final return with values outside the enumerators. Having
        // no default lets compilers warn when a new state lacks a case.
        case TransactionState::unknown: break;
    }
    return "unknown";
}

std::string describe(const Transaction& transaction) {
    // The doubled braces are fmt's escape and print as single ones around the fields.
    return fmt::format("{{state = {}, productIdentifier = {}, isError = {}, errorType = {}}}",
                       nameOf(transaction.state), transaction.productIdentifier, transaction.isError,
                       transaction.errorType);
}

}  // namespace slots::platform
