/*
 * Builds a row of hidden life images and later shows as many as it is told; `addLives` must run
 * first, since `showLives` only walks `lives_`.
 */
#include "scenes/machine/features/keeper.hpp"

namespace slots {

void Keeper::addLives(stage::Group& parent, double y) {
    // Lives light up in this order, so two lives are the middle pair.
    for (const double x : {0.935, 0.96, 0.91, 0.985}) {
        const stage::ImagePtr life = parent.addImage(set_.sheet.frame(set_.dressing.lifeFrame), {x * CW, y});
        lives_.push_back(life);
        life->name = fmt::format("life{}", lives_.size());
        life->setScale(0.75);
        life->isVisible = false;
    }
}

void Keeper::showLives(int count) {
    set_.step(livesStep_);
    for (const stage::ImagePtr& life : lives_) {
        life->isVisible = count-- > 0;
        life->alpha = 1;
    }
}

}  // namespace slots
