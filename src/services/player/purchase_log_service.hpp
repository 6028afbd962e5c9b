#pragma once

#include <cstdint>
#include <string>

namespace slots {

namespace platform {
class Clock;
}
class UserFacadeService;
struct UserRecord;

/// The player's latest purchases. Times are seconds since the epoch. Every call refreshes the shared record.
class PurchaseLogService {
public:
    PurchaseLogService(UserFacadeService& users, const platform::Clock& clock);

    void logPurchase(const std::string& productId);
    /// Logs into a record that the caller is changing, so that goods and log are saved together.
    void logPurchase(UserRecord& user, const std::string& productId) const;

    bool userHasUnreportedPurchasesSince(std::int64_t time);
    void markPurchasesAsReportedSince(std::int64_t time);

private:
    UserFacadeService& users_;
    const platform::Clock& clock_;
};

}  // namespace slots
