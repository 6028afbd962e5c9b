/*
 * Raises an amount on each timer tick until it is won or reaches a random ceiling; `init` then
 * draws a new start and ceiling and restarts the timer.
 */
#include "services/jackpot_service.hpp"

#include "base/random.hpp"

namespace slots {

JackpotService::JackpotService(stage::Stage& stage, Random& random, JackpotSettings settings)
    : timer_(stage), random_(random), settings_(std::move(settings)) {}

void JackpotService::init(bool reinit) {
    const int start = random_.between(settings_.initialValueMin,
                                      reinit ? settings_.initialValueMax : settings_.maxValue / 2);
    jackpot_ = start;
    valueOfJackpotAfterWhichItReInits_ = random_.between(start, settings_.maxValue);
    ticks_ = 0;
    timer_.cancelAll();
    timer_.every(settings_.countingPeriod, [this] { tick(); });
}

Credits JackpotService::winJackpot() {
    const Credits won = jackpot_;
    init(true);
    return won;
}

void JackpotService::tick() {
    // With a setting of 80, the first 80 ticks share a speed and the 81st draws again.
    if (++ticks_ > settings_.iterationsWithSameSpeed) {
        ticks_ = 0;
        speed_.reset();
    }
    if (!speed_) speed_ = random_.pick(settings_.possibleCountingSpeeds);
    jackpot_ += *speed_;
    // Called through a copy, so a listener may replace itself while it runs.
    if (const Listener listener = listener_) listener(jackpot_);
    if (jackpot_ >= valueOfJackpotAfterWhichItReInits_) init(true);
}

}  // namespace slots
