#include "services/time/countdown.hpp"

namespace slots {

void Countdown::setSecondsLeft(SecondsLeft seconds) {
    timer_.cancelAll();
    report(seconds);
}

void Countdown::countFrom(std::int64_t first, SecondsLeft wrapTo) {
    const auto reach = [this, wrapTo](std::int64_t seconds) {
        if (seconds >= 1) {
            report(seconds);
        } else if (wrapTo) {
            report(wrapTo);
        } else {
            setSecondsLeft(0);
        }
    };
    // The timer comes first, so that a listener which starts another count replaces it.
    timer_.cancelAll();
    timer_.every(1s, [this, reach] { reach(*secondsLeft_ - 1); });
    reach(first);
}

void Countdown::report(SecondsLeft seconds) {
    secondsLeft_ = seconds;
    if (const Listener listener = listener_) listener(seconds);
}

}  // namespace slots
