/*
 * Carries a spin from request to saved account. `book` works on its own copy of the user: it
 * checks the cost, lets the caller's `decide` produce the outcome, applies cost, winnings and
 * experience, and saves once. It then reads the user back to fill in the response. Because the
 * save comes last, a refusal or an exception from `decide` leaves the stored user as it was.
 */
#include "services/spin/spin_booking.hpp"

#include <utility>

#include "content/application_data.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/user_facade_service.hpp"

namespace slots {
namespace {

// Takes one charm and one boost if chosen, plus the bet. It checks nothing, so `refusal` must have
// passed first.
void charge(UserRecord& user, const SpinRequest& request) {
    if (request.charmType) --user.charms[*request.charmType];
    if (request.boostType) --user.boosts[*request.boostType];
    user.balance -= request.totalBet();
}

}  // namespace

SpinBooking::SpinBooking(UserFacadeService& users, const ApplicationData& appData, LoggingService& log)
    : users_(users), appData_(appData), log_(log) {}

SpinAnswer SpinBooking::book(const SpinRequest& request, const Decide& decide) {
    UserRecord user = users_.getUser();
    if (std::optional<std::string> message = refusal(request, user)) return {.message = std::move(*message)};

    // Counted before the lucky test, so the number is that of this spin: with 9 spins behind the
    // player and `luckySpin` at 10, this one is lucky.
    ++user.totalSpins;
    // Taken after the refusal check, so a refused spin doesn't use up a forced grid.
    const std::optional<Matrix> forcedGrid = forcedGrids_.take();
    SpinResponse response{
        decide({.forcedGrid = forcedGrid, .lucky = !forcedGrid && user.totalSpins == user.luckySpin})};

    // A free spin skips the charge alone. It still counts as a spin, is credited its winnings and
    // earns experience from its total bet.
    if (!request.freeSpin) charge(user, request);
    user.balance += response.creditsWon();
    response.spinWasMadeUsingMaxBet = request.betPerLine == user.bets.back();
    response.newLevel = gainExperience(user, request.totalBet());
    users_.saveUser(std::move(user));

    // `user` was moved away, and its level was never raised here. The saved record supplies the
    // level and status that go with the new experience.
    const UserRecord saved = users_.getUser();
    response.balance = saved.balance;
    response.experience = saved.experience;
    response.level = saved.level;
    response.statusPoints = saved.statusPoints;
    response.status = saved.status;
    return {.response = std::move(response)};
}

std::optional<std::string> SpinBooking::refusal(const SpinRequest& request, const UserRecord& user) {
    if (request.freeSpin) return std::nullopt;
    // A bet equal to the balance passes. Winnings can't help to pay, since nothing is drawn yet.
    if (request.totalBet() > user.balance) {
        log_.print("ERROR : SPIN_SERVICE - User balance = {} is less than total bet = {}!", user.balance,
                   request.totalBet());
        return "Insufficient funds!";
    }
    const auto noneLeft = [this](std::string_view buffs, int type) {
        log_.print("ERROR : SPIN_SERVICE - User has no {} of type{} left!", buffs, type);
        return fmt::format("No {} of type{} left!", buffs, type);
    };
    // The first failed check gives the message: credits, then charm, then boost.
    if (request.charmType && user.charms[*request.charmType] <= 0)
        return noneLeft("charms", typeNumber(*request.charmType));
    if (request.boostType && user.boosts[*request.boostType] <= 0)
        return noneLeft("boosts", typeNumber(*request.boostType));
    return std::nullopt;
}

// The record's derived fields still describe the player before the spin.
std::optional<NewLevel> SpinBooking::gainExperience(UserRecord& user, Credits experience) const {
    user.experience += experience;
    const int level = appData_.getLevelForExperience(user.experience);
    // `user.level` is still the old level, so equality means that no threshold was crossed.
    if (level <= user.level) return std::nullopt;

    // However many levels were crossed, only the one reached is paid.
    NewLevel reached{.levelBonus = appData_.getBonusForReachingLevel(level),
                     .maxLines = appData_.getMaxLinesForLevel(level),
                     .oldMaxLines = user.maxLines,
                     .maxBet = appData_.getBetsForLevel(level).back(),
                     .oldMachines = user.machines,
                     .machines = appData_.getMachinesAvailableForLevel(level)};
    user.balance += reached.levelBonus;
    // The points are given once if the list of machines grew, however many were added, at the rate
    // of the status held before the spin.
    if (reached.machines.size() > reached.oldMachines.size())
        user.statusPoints += appData_.statusPointsAwardedForNewMachineForStatus[user.status];
    return reached;
}

}  // namespace slots
