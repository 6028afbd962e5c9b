#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slots {

struct App;
struct UserRecord;

struct DiscountData {
    bool active = true;
    int bonus = 0;  ///< in percent, on top of a pack's free percentage
    /// Local dates such as "2017-06-22"; without the list the discount holds on every day.
    std::optional<std::vector<std::string>> datesActive{};
    int minTotalSpins = 0;
    /// The banner counts as seen only once the player has acted on it.
    bool repeatUntilClicked = false;
    std::string specificBanner = "DefaultDiscountBanner";
    std::optional<std::string> bannerName{};
    bool noBanner = false;
};

struct CreditsBonus {
    std::string discountName;
    DiscountData discountData;
};

/// Finds the discount on credit packs that applies now: a promotion of the edition, else the regular one of
/// these ten days, else the bonus for a first purchase.
class StoreDiscountService {
public:
    explicit StoreDiscountService(App& app);

    std::string getRegularDiscountName() const;
    std::optional<CreditsBonus> getCreditsBonus(const UserRecord& user, bool onlyUnseen = false) const;
    /// These two read the record afresh.
    std::optional<CreditsBonus> getCreditsBonusBanner() const;
    int getCreditsBonusPercentage() const;

    /// A purchase uses up every discount that applies. Changes only `user`, so that it can be saved with the
    /// goods.
    void setDiscountUsed(UserRecord& user, const std::string& discountName) const;
    void setDiscountSeen(UserRecord& user, const std::string& discountName) const;

private:
    std::vector<CreditsBonus> applicable(const UserRecord& user) const;
    std::string localDate(std::int64_t seconds) const;
    std::int64_t now() const;

    App& app_;
    std::vector<CreditsBonus> promotions_;
    DiscountData regular_;
};

}  // namespace slots
