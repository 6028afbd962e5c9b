#include "rules/double_game/double_game_service.hpp"

#include "rules/double_game/cards.hpp"
#include "rules/probability.hpp"

namespace slots {
namespace {

constexpr int HIGHER = 1;
constexpr int LOWER = 3;

// For the values 2 to 14.
constexpr std::array KALDOR_DEALER{0.01, 0.02, 0.03, 0.04, 0.06, 0.07, 0.11,
                                   0.11, 0.11, 0.11, 0.11, 0.11, 0.11};
constexpr std::array KALDOR_PLAYER{0.11, 0.11, 0.11, 0.11, 0.11, 0.11, 0.11,
                                   0.07, 0.06, 0.04, 0.03, 0.02, 0.01};

}  // namespace

int DoubleGameService::getDealerCardValue(Random& random) const {
    return random.between(LOWEST_CARD, JOKER);
}

int DoubleGameService::getUserCardValue(Random& random, int dealerValue) const {
    const int outcome = getRandomDiscreteValue(
        random, probabilities_.at(static_cast<std::size_t>(dealerValue - LOWEST_CARD)));
    if (outcome == HIGHER && dealerValue < JOKER) return random.between(dealerValue + 1, JOKER);
    if (outcome == LOWER && dealerValue > LOWEST_CARD) return random.between(LOWEST_CARD, dealerValue - 1);
    return dealerValue;
}

int KaldorDoubleGameService::getDealerCardValue(Random& random) const {
    return 1 + getRandomDiscreteValue(random, KALDOR_DEALER);
}

int KaldorDoubleGameService::getUserCardValue(Random& random, int /*dealerValue*/) const {
    return 1 + getRandomDiscreteValue(random, KALDOR_PLAYER);
}

}  // namespace slots
