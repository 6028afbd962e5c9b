#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "stage/scope.hpp"

namespace slots {

struct App;

/// Milliseconds since the epoch, or nothing when the time service could not tell.
using ServerTime = std::optional<std::int64_t>;

/// Asks the time service, because the device's clock is the player's to set.
class GetTimeService {
public:
    explicit GetTimeService(App& app);

    /// Answers on a later frame. A scene wraps the callback in its scope's `guard`.
    void getCurrentTime(std::function<void(ServerTime)> callback);

private:
    App& app_;
    stage::Scope scope_;
};

}  // namespace slots
