/*
 * Changes the label's frame between two fades, while its alpha is 0, so that the switch is not
 * seen.
 */
#include "widgets/label_swap.hpp"

#include "stage/sprite.hpp"

namespace slots {

stage::Task swapLabel(stage::Scope& scope, stage::SpritePtr label, std::function<void(int)> onFade) {
    co_await scope.tween(label, {.alpha = 0}, LABEL_FADE_TIME);
    if (onFade) onFade(1);
    label->setFrameNumber(label->frameNumber() == 1 ? 2 : 1);
    co_await scope.tween(label, {.alpha = 1}, LABEL_FADE_TIME);
    if (onFade) onFade(2);
}

}  // namespace slots
