#pragma once

#include "services/time/countdown.hpp"
#include "stage/route.hpp"

namespace slots {

struct SpecialOffersParams {
    /// Called once the purchase has been credited and saved.
    Callback onSomethingBoughtFunction{};
    /// The gift's listener of the countdown: the overlay takes its place, and passes every value on.
    Countdown::Listener timerUpdateFunction{};
    Callback onCloseFunction{};
};

inline constexpr stage::Route<SpecialOffersParams> SPECIAL_OFFERS_OVERLAY{"scenes.popups.specialOffers"};

}  // namespace slots
