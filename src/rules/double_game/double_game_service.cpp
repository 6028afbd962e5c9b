#include "rules/double_game/double_game_service.hpp"

#include "rules/double_game/cards.hpp"
#include "rules/probability.hpp"

namespace slots {
namespace {

constexpr int HIGHER = 1;
constexpr int LOWER = 3;
constexpr int VALUES = JOKER - LOWEST_CARD + 1;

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

std::vector<DealChances> DoubleGameService::dealChances() const {
    std::vector<DealChances> chances;
    for (int dealer = LOWEST_CARD; dealer <= JOKER; ++dealer) {
        const auto& [higher, equal, lower] =
            probabilities_.at(static_cast<std::size_t>(dealer - LOWEST_CARD));
        // An outcome without a card is a draw.
        const double above = dealer < JOKER ? higher : 0;
        const double below = dealer > LOWEST_CARD ? lower : 0;
        chances.push_back({.dealerValue = dealer,
                           .dealer = 1.0 / VALUES,
                           .higher = above,
                           .equal = higher + equal + lower - above - below,
                           .lower = below});
    }
    return chances;
}

int KaldorDoubleGameService::getDealerCardValue(Random& random) const {
    return 1 + getRandomDiscreteValue(random, KALDOR_DEALER);
}

int KaldorDoubleGameService::getUserCardValue(Random& random, int /*dealerValue*/) const {
    return 1 + getRandomDiscreteValue(random, KALDOR_PLAYER);
}

std::vector<DealChances> KaldorDoubleGameService::dealChances() const {
    std::vector<DealChances> chances;
    for (std::size_t dealer = 0; dealer < KALDOR_DEALER.size(); ++dealer) {
        DealChances deal{.dealerValue = LOWEST_CARD + static_cast<int>(dealer),
                         .dealer = KALDOR_DEALER[dealer]};
        for (std::size_t user = 0; user < KALDOR_PLAYER.size(); ++user)
            (user > dealer ? deal.higher : user == dealer ? deal.equal : deal.lower) += KALDOR_PLAYER[user];
        chances.push_back(deal);
    }
    return chances;
}

std::unique_ptr<DoubleGameOdds> makeDoubleGameOdds(bool kaldorMode,
                                                   const DoubleGameProbabilities& probabilities) {
    if (kaldorMode) return std::make_unique<KaldorDoubleGameService>();
    return std::make_unique<DoubleGameService>(probabilities);
}

}  // namespace slots
