#pragma once

#include <memory>
#include <vector>

#include "scenes/machine/features/dragon_set.hpp"

namespace slots {

/// The dragon whose lives keep the free spins going: the shows of its turns.
class Keeper {
public:
    virtual ~Keeper() = default;

    /// Shows that many lives, and hides the others.
    void showLives(int count);

    /// The feature begins, and the centre frame has faded in.
    virtual stage::Task appear() = 0;
    /// The opening show, and that of every free spin that costs no life.
    virtual stage::Task hold() = 0;
    /// `life` counts from 1.
    virtual stage::Task loseLife(int life) = 0;
    virtual stage::Task leave() = 0;
    virtual stage::Task comeBack() = 0;
    /// Burns the free-spins panel, and begins to return to the look of the base game.
    virtual stage::Task endShow() = 0;

protected:
    /// `livesStep` is the app-flow step of `showLives`.
    Keeper(DragonSet& set, std::string_view livesStep)
        : set_(set), scope_(set.parts.scope), livesStep_(livesStep) {}

    /// Hidden, in a row at that height.
    void addLives(stage::Group& parent, double y);

    static constexpr Millis FADE_TIME = 500ms;

    DragonSet& set_;
    stage::Scope& scope_;
    std::vector<stage::ImagePtr> lives_;

private:
    std::string_view livesStep_;
};

/// A gold dragon with crystals, at which a black dragon shoots.
std::unique_ptr<Keeper> makeCrystalKeeper(DragonSet& set);
/// A dragon in a cage with locks.
std::unique_ptr<Keeper> makeCagedKeeper(DragonSet& set);

}  // namespace slots
