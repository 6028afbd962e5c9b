#include "rules/bonus/pick_round.hpp"

#include <algorithm>
#include <utility>

namespace slots {

PickRound::PickRound(PickValues values) : values_(std::move(values)) {}

PickRound PickRound::superBonus(PickValues bonusGame2, std::vector<int> arrayOfCoefficients) {
    std::ranges::replace(bonusGame2, 0, LOST_PICK);
    PickRound round(std::move(bonusGame2));
    round.coefficients_ = std::move(arrayOfCoefficients);
    return round;
}

std::optional<Pick> PickRound::peek() const {
    if (over()) return std::nullopt;
    const int value = values_[taken_];
    if (value > 0) return Pick{.kind = Pick::Kind::Won, .coefficient = value};
    return Pick{.kind = value == SAVED_PICK ? Pick::Kind::Saved : Pick::Kind::Lost};
}

std::optional<Pick> PickRound::take() {
    const std::optional<Pick> pick = peek();
    if (!pick) return std::nullopt;
    ++taken_;
    lost_ = pick->lost();
    if (pick->won()) award(pick->coefficient);
    return pick;
}

void PickRound::skip() {
    if (!over()) ++taken_;
}

}  // namespace slots
