#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/credits.hpp"
#include "stage/scope.hpp"

namespace slots {

class Random;

struct JackpotSettings {
    int maxValue = 500'000'000;
    int initialValueMin = 10'000'000;
    int initialValueMax = 15'000'000;
    int iterationsWithSameSpeed = 80;
    Millis countingPeriod = 80ms;
    std::vector<int> possibleCountingSpeeds{337, 731, 1237};
};

/// The progressive jackpot. It rises for as long as the app runs, and is stored nowhere.
class JackpotService {
public:
    using Listener = std::function<void(Credits)>;

    JackpotService(stage::Stage& stage, Random& random, JackpotSettings settings = {});

    /// Starts counting: from a low amount when `reinit`, else from anything up to half the maximum.
    void init(bool reinit);
    /// Returns the amount reached and starts again low. The caller credits it.
    Credits winJackpot();

    /// Hears every tick. A scene wraps it in its scope's `guard`, so that it ends with the scene.
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    void tick();

    stage::Scope timer_;
    Random& random_;
    JackpotSettings settings_;
    Credits jackpot_;
    Credits valueOfJackpotAfterWhichItReInits_;
    std::optional<int> speed_;
    int ticks_ = 0;
    Listener listener_;
};

}  // namespace slots
