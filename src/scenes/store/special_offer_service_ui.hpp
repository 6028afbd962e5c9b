#pragma once

#include <functional>

#include "services/time/countdown.hpp"
#include "widgets/bitmap_counter_widget.hpp"

namespace slots {

class GlassPane;
class Screen;

/// Where a host has the gift, its timer plate and the time on that plate.
struct SpecialOfferUiConfig {
    Point gift{};
    Point giftTimerBack{};
    double giftTimerBackAnchorY = 0.5;
    Point timeCountLabel{};
};

/// What the gift needs of the lobby or of a machine.
struct SpecialOfferHost {
    Screen& screen;
    GlassPane& glassPane;
    Callback onSomethingWasBoughtInStore{};
    /// Asked last before a tap opens the offer. A machine ends auto spin here, and refuses while it is busy.
    std::function<bool()> mayOpen{};
    stage::NodePtr objectToHideWhenOfferIsShown{};
};

/// "19:59"
std::string formatOfferTime(std::int64_t seconds);

/// The pulsing gift with its countdown, shown while a special offer runs. It stops when its scene exits.
class SpecialOfferServiceUI {
public:
    /// Puts the gift, still invisible, in front of what `parent` holds so far.
    SpecialOfferServiceUI(SpecialOfferHost host, stage::Group& parent, const SpecialOfferUiConfig& config);

    void onEnterScene();

private:
    void step(std::string_view function) const;
    void startSpecialOfferGiftAnimation(double scale);
    void specialOfferListener(bool offerIsActive);
    Countdown::Listener timerUpdateFunction();
    void updateSpecialOfferTime(SecondsLeft seconds);
    void onGiftTapped();

    SpecialOfferHost host_;
    stage::Scope scope_;
    stage::GroupPtr group_;
    stage::ButtonPtr gift_;
    CounterPtr timeLabel_;
    bool shownAsActive_ = false;
    stage::Handle groupFade_;
    stage::Handle objectFade_;
};

}  // namespace slots
