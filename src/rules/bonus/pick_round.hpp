#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/bonus/bonus_game_outcome.hpp"

namespace slots {

struct Pick {
    enum class Kind { Won, Saved, Lost };

    Kind kind = Kind::Lost;
    /// The multiple of the total bet that was won, else 0.
    int coefficient = 0;

    bool won() const { return kind == Kind::Won; }
    bool saved() const { return kind == Kind::Saved; }
    bool lost() const { return kind == Kind::Lost; }

    bool operator==(const Pick&) const = default;
};

/// Reveals decided values one pick at a time and collects the wins.
class PickRound {
public:
    explicit PickRound(PickValues values);
    /// The one pick of a super bonus, where 0 is a loss. It carries on the coefficients of the first game.
    static PickRound superBonus(PickValues bonusGame2, std::vector<int> arrayOfCoefficients);

    /// What `take` would give, for a scene that must be staged to fit.
    std::optional<Pick> peek() const;
    /// Takes the next value; a win is collected at once. Nothing when the round is over.
    std::optional<Pick> take();
    /// Drops the next value, be it a win or a loss.
    void skip();
    /// Collects a prize that is not among the values.
    void award(int coefficient) { coefficients_.push_back(coefficient); }

    bool lost() const { return lost_; }
    /// Every value was used without a loss: the super bonus follows, where there is one.
    bool completed() const { return !lost_ && taken_ == values_.size(); }
    bool over() const { return lost() || completed(); }
    int picksMade() const { return static_cast<int>(taken_); }
    const std::vector<int>& arrayOfCoefficients() const { return coefficients_; }

private:
    PickValues values_;
    std::vector<int> coefficients_;
    std::size_t taken_ = 0;
    bool lost_ = false;
};

}  // namespace slots
