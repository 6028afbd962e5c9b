/*
 * Fades a pulsing badge in after a winning free spin, and out again before the next one starts or
 * when the free spins end. The scene's hooks lead to `showBadge` and `hideBadge`, which share one
 * fade handle, so that a new fade first cancels the one before it.
 */
#include "scenes/machine/features/multiplier_logic.hpp"

#include "scenes/machine/features/show_steps.hpp"

namespace slots {
namespace {

constexpr Millis FADE_TIME = 500ms;
constexpr Millis PULSE_HALF_PERIOD = 500ms;
constexpr double PULSE_LOW_SCALE = 0.95;

}  // namespace

MultiplierLogic::MultiplierLogic(VideoParts& parts)
    : ScatterShow(parts, parts.machine.video.scatter.value()), pulse_(parts.scope.child()) {
    const MultiplierBadge& config = parts.machine.video.badge.value();
    std::vector<stage::Sequence> faces;
    // Each face is a sequence of one frame, named by its number: 3 becomes "3", the name
    // `switchFace` asks for.
    for (const int multiplier : parts.machine.spin.randomFreeSpinMultiplierConfig.value().multipliers) {
        const std::string face = std::to_string(multiplier);
        faces.push_back({.name = face, .frames = {parts.imageSheet.frame(config.framePrefix + face)}});
    }
    badge_ = parts.layers.overControls->addSprite(std::move(faces), onScreen(config.at.x, config.at.y));
    badge_->name = "multiplier";
    badge_->alpha = 0;
}

void MultiplierLogic::customUIOnSpin() {
    step("getFreeSpinMultiplier");
    hideBadge();
}

void MultiplierLogic::dialogsEnd() {
    ScatterShow::dialogsEnd();
    if (parts_.show.doFreeSpin() && parts_.show.lastSpinResponse().payout.totalPayout > 0) showBadge();
}

void MultiplierLogic::endOfFreeSpins() {
    step("endOfFreeSpins");
    hideBadge();
}

void MultiplierLogic::showBadge() {
    // Fast reels may stop before the old face has faded.
    fade_.cancel();
    switchFace();
    pulse_.cancelAll();
    pulse_.run(pulse());
    fade_ = parts_.scope.tween(badge_, {.alpha = 1}, unlessTesting(parts_, FADE_TIME));
}

void MultiplierLogic::hideBadge() {
    fade_.cancel();
    // The face changes and the pulse stops only after the fade, while the badge cannot be seen.
    fade_ = parts_.scope.tween(badge_, {.alpha = 0}, unlessTesting(parts_, FADE_TIME)).then([this] {
        switchFace();
        pulse_.cancelAll();
        badge_->setScale(1);
    });
}

void MultiplierLogic::switchFace() {
    const video::FeatureReport& spin = parts_.show.features();
    // Outside the free spins the badge keeps its last face.
    if (spin.freeSpins.isFreeSpin()) badge_->setSequence(std::to_string(spin.freeSpinMultiplier));
}

// Never ends by itself; `pulse_` is a scope of its own, so cancelling it leaves the fades alone.
// From scale 1 it shrinks to 0.95, and from anything lower it grows back to 1.
stage::Task MultiplierLogic::pulse() {
    for (;;)
        co_await pulse_.tween(badge_, {.scale = badge_->xScale >= 1 ? PULSE_LOW_SCALE : 1},
                              PULSE_HALF_PERIOD);
}

}  // namespace slots
