#pragma once

#include "stage/scope.hpp"

namespace slots {

struct App;

/// Sends the player to rate the app, and pays for the first time.
class RateAppService {
public:
    explicit RateAppService(App& app);

    /// `onBonus` runs once the bonus is saved, and never for a player who has had it. The bonus comes even
    /// when the calling screen has gone by then, so a screen wraps `onBonus` in a scope's `guard`.
    void rateApp(Callback onBonus);

private:
    App& app_;
    stage::Scope scope_;
};

}  // namespace slots
