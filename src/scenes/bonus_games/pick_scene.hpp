#pragma once

#include <array>

#include "rules/bonus/pick_round.hpp"
#include "scenes/bonus_games/bonus_scene.hpp"

namespace slots::bonus {

/// The object that the player has picked.
struct Choice {
    int id = 0;  ///< from 1, in the order of `addPickable`
    stage::NodePtr node{};
    Point touch{};

    Point at() const { return node->position(); }
    /// Null unless the object is a sprite.
    stage::SpritePtr sprite() const { return std::dynamic_pointer_cast<stage::Sprite>(node); }
};

/// A game of picks among closed objects. A game gives its screen (`build`) and the timeline of one pick
/// (`reveal`), which starts with input off, takes one value, and ends in `allowNextPick`, `gotoSuperBonus` or
/// `comeBackToSlotMachine`. A timeline may allow the next pick before it has ended.
class PickScene : public BonusScene {
public:
    using BonusScene::BonusScene;

protected:
    virtual stage::Task reveal(Choice choice) = 0;
    virtual PickRound makeRound(const BonusGameParams& given) const;

    /// The nodes are named "pick1", "pick2" and so on.
    void addPickable(const stage::NodePtr& node);
    const PickRound& round() const { return *round_; }
    /// Takes the next value. A win is collected at once.
    Pick take() { return round_->take().value(); }
    /// Switches input on, unless the round is over.
    void allowNextPick() { userActionEnabled = !round_->over(); }
    /// Logs whether the player holds the max-bet save, which this game shows as `item`.
    void announceSave(std::string_view item) const;

    void gotoSuperBonus();
    /// Returns what has been won so far, recording no step.
    void returnWinnings();
    /// The same, as the app-flow step "comeBackToSlotMachine".
    void comeBackToSlotMachine();
    /// Records that step now and "comeBackToSlotMachine_timer1" when the delay is over.
    void comeBackToSlotMachine(Millis delay);

    void createScene(const BonusGameParams& given) override;

private:
    std::optional<PickRound> round_;
    int pickables_ = 0;
};

/// The one pick that follows a first game without a loss.
class SuperBonusScene : public PickScene {
public:
    using PickScene::PickScene;

protected:
    PickRound makeRound(const BonusGameParams& given) const override;
    void createScene(const BonusGameParams& given) override;
};

/// Four prizes, from the poorest.
using Prizes = std::array<std::string_view, 4>;
/// Which of four prizes a multiple earns, from 0.
std::size_t prizeBand(int coefficient);

}  // namespace slots::bonus
