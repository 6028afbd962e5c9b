#pragma once

#include "tour/harness.hpp"

namespace slots::tour {

/// Audits the saved balance: it is never negative, and never changes without a booking that explains it.
class BalanceWatch {
public:
    explicit BalanceWatch(Harness& game) : game_(game) { reset(); }

    /// After every frame or touch. Fails the harness.
    void check();
    /// Accepts the record as it is now.
    void reset();

private:
    bool isBooked(const UserRecord& now) const;

    Harness& game_;
    UserRecord last_;
    int storageChanges_ = 0;
};

}  // namespace slots::tour
