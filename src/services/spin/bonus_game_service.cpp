/*
 * Answers with a forced outcome if one is queued, and otherwise draws at random from the
 * configuration. Both methods take from the same queue, so either kind of game uses up the next
 * entry.
 */
#include "services/spin/bonus_game_service.hpp"

#include "rules/bonus/bonus_draw.hpp"

namespace slots {

BonusGameOutcome BonusGameService::getBonusGameResults(const BonusGameRequest& request) {
    if (std::optional<BonusGameOutcome> forced = forcedOutcomes_.take()) return std::move(*forced);
    return drawBonusGame(configuration_, request, random_);
}

PickValues BonusGameService::getKeyBonusResultsForMyGarage() {
    // The other parts of the forced outcome are dropped with it.
    if (std::optional<BonusGameOutcome> forced = forcedOutcomes_.take()) return std::move(forced->bonusGame1);
    return drawKeysBonus(configuration_, random_);
}

}  // namespace slots
