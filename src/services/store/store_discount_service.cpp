/*
 * Chooses the bonus percentage for credit packs from the edition's promotions, a regular discount
 * renewed every ten days, and a bonus for the first purchase. The data is read once in the
 * constructor, while each query filters it against the given player's record and the device's
 * local date. Discounts are told apart by name alone: the lists of used and seen names in the
 * player's record decide what is still offered.
 */
#include "services/store/store_discount_service.hpp"

#include <algorithm>

#include <fmt/chrono.h>

#include "content/edition.hpp"
#include "platform/clock.hpp"
#include "platform/json_reader.hpp"
#include "platform/platform.hpp"
#include "services/app.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/store/store_service.hpp"

namespace slots {
namespace {

constexpr std::int64_t FIRST_PERIOD_START = 1498128000;
// Ten days. Changing this or the first start shifts the dates in the regular discount's names, so
// discounts already used would be offered again.
constexpr std::int64_t PERIOD_SECONDS = 864000;
constexpr int FIRST_PURCHASE_BONUS = 100;

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (!contains(names, name)) names.push_back(name);
}

DiscountData readDiscount(const JsonReader& entry) {
    // These are the keys read below, so a new field has to be added in both places.
    entry.allowOnly({"active", "bonus", "datesActive", "minTotalSpins", "repeatUntilClicked",
                     "specificBanner", "bannerName", "noBanner"});
    return {.active = entry.get<bool>("active"),
            .bonus = entry.get<int>("bonus"),
            .datesActive = entry.optional<std::vector<std::string>>("datesActive"),
            .minTotalSpins = entry.get("minTotalSpins", 0),
            .repeatUntilClicked = entry.get("repeatUntilClicked", false),
            .specificBanner = entry.get("specificBanner", DiscountData{}.specificBanner),
            .bannerName = entry.optional<std::string>("bannerName"),
            .noBanner = entry.get("noBanner", false)};
}

}  // namespace

StoreDiscountService::StoreDiscountService(App& app) : app_(app) {
    const JsonReader table = JsonReader::fromFile(
        app.dataFolder / "store/discounts.json")[app.edition.getPrefix(PrefixKind::CreditPurchaseBonuses)];
    for (const JsonReader& entry : table["promotions"].members())
        promotions_.push_back({entry.key(), readDiscount(entry)});
    regular_ = readDiscount(table["regular"]);
}

// Names the discount after the first day of its period, so each new period brings a name that is
// not yet used. With 2000000 seconds elapsed, the remainder of 272000 is taken off and the name
// carries the date 1728000 seconds, or two periods, after the first start. Times before the first
// start use the first period.
std::string StoreDiscountService::getRegularDiscountName() const {
    const std::int64_t elapsed = now() - FIRST_PERIOD_START;
    return "D_" + localDate(FIRST_PERIOD_START +
                            (elapsed <= PERIOD_SECONDS ? 0 : elapsed - elapsed % PERIOD_SECONDS));
}

// The first match wins, not the highest bonus. With onlyUnseen, a discount already seen is skipped
// and the next one gets its turn.
std::optional<CreditsBonus> StoreDiscountService::getCreditsBonus(const UserRecord& user,
                                                                  bool onlyUnseen) const {
    for (const CreditsBonus& bonus : applicable(user)) {
        if (!onlyUnseen || !contains(user.discountsSeen, bonus.discountName)) return bonus;
    }
    if (userHasMadeCreditsPurchase(user)) return std::nullopt;
    // This bonus ignores the used and seen lists and ends only with the first purchase of a credit
    // pack.
    return CreditsBonus{"firstCreditPurchase", {.bonus = FIRST_PURCHASE_BONUS, .noBanner = true}};
}

std::optional<CreditsBonus> StoreDiscountService::getCreditsBonusBanner() const {
    return getCreditsBonus(app_.userFacadeService->refresh(), true);
}

int StoreDiscountService::getCreditsBonusPercentage() const {
    const std::optional<CreditsBonus> bonus = getCreditsBonus(app_.userFacadeService->refresh());
    return bonus ? bonus->discountData.bonus : 0;
}

// The given name is recorded first, so it counts as used even if its date has passed since the
// purchase began. The others follow, so that a buyer cannot go on to the next discount straight
// away. The loop runs over a separate list, which is not affected as discountsUsed grows.
void StoreDiscountService::setDiscountUsed(UserRecord& user, const std::string& discountName) const {
    addOnce(user.discountsUsed, discountName);
    for (const CreditsBonus& other : applicable(user)) addOnce(user.discountsUsed, other.discountName);
}

void StoreDiscountService::setDiscountSeen(UserRecord& user, const std::string& discountName) const {
    addOnce(user.discountsSeen, discountName);
}

std::vector<CreditsBonus> StoreDiscountService::applicable(const UserRecord& user) const {
    std::vector<CreditsBonus> candidates = promotions_;
    // The regular discount goes last, so that promotions take precedence over it.
    candidates.push_back({getRegularDiscountName(), regular_});
    // A single failed condition removes a candidate. A discount without a list of dates passes on
    // any day, but an empty list matches none.
    std::erase_if(candidates, [&](const CreditsBonus& candidate) {
        const DiscountData& data = candidate.discountData;
        return contains(user.discountsUsed, candidate.discountName) || !data.active ||
               user.totalSpins < data.minTotalSpins ||
               (data.datesActive && !contains(*data.datesActive, localDate(now())));
    });
    return candidates;
}

// Adds the offset and then formats as UTC, which yields the local date without the process's time
// zone. At 23:30 UTC with an offset of 3600 seconds the result is the next day. The offset is
// asked for the moment being formatted, not for the present.
std::string StoreDiscountService::localDate(std::int64_t seconds) const {
    const std::time_t local = seconds + app_.platform.clock.utcOffset(std::chrono::seconds(seconds)).count();
    return fmt::format("{:%Y-%m-%d}", fmt::gmtime(local));
}

std::int64_t StoreDiscountService::now() const {
    return std::chrono::floor<std::chrono::seconds>(app_.platform.clock.wallTime()).count();
}

}  // namespace slots
