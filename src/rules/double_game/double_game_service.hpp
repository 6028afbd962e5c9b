#pragma once

#include <memory>
#include <vector>

#include "rules/double_game/double_game_probabilities.hpp"

namespace slots {

class Random;

/// How likely a dealer's value is, and how the player's card then compares with it.
struct DealChances {
    int dealerValue = 0;
    double dealer = 0;
    double higher = 0;
    double equal = 0;
    double lower = 0;
};

/// Decides the values of the two cards that the classic double game compares. The deck only supplies faces.
class DoubleGameOdds {
public:
    virtual ~DoubleGameOdds() = default;

    virtual int getDealerCardValue(Random& random) const = 0;
    virtual int getUserCardValue(Random& random, int dealerValue) const = 0;
    /// The exact chances of the two draws, for every dealer's value that can come.
    virtual std::vector<DealChances> dealChances() const = 0;
};

/// Any value for the dealer; whether the player's beats it comes from the edition's table.
class DoubleGameService : public DoubleGameOdds {
public:
    explicit DoubleGameService(const DoubleGameProbabilities& probabilities)
        : probabilities_(probabilities) {}

    int getDealerCardValue(Random& random) const override;
    /// An outcome for which no card exists becomes a draw.
    int getUserCardValue(Random& random, int dealerValue) const override;
    std::vector<DealChances> dealChances() const override;

private:
    DoubleGameProbabilities probabilities_;
};

/// Two independent draws without jokers, the dealer's mostly high and the player's mostly low.
class KaldorDoubleGameService : public DoubleGameOdds {
public:
    int getDealerCardValue(Random& random) const override;
    int getUserCardValue(Random& random, int dealerValue) const override;
    std::vector<DealChances> dealChances() const override;
};

/// The odds that the classic double game of an edition plays with.
std::unique_ptr<DoubleGameOdds> makeDoubleGameOdds(bool kaldorMode,
                                                   const DoubleGameProbabilities& probabilities);

}  // namespace slots
