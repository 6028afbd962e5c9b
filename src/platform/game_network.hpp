#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/call_queue.hpp"

namespace slots::platform {

/// The platform's leaderboards. Answers come on a later frame.
class GameNetwork {
public:
    using OnResult = std::function<void(bool succeeded)>;

    virtual ~GameNetwork() = default;

    /// "gamecenter" logs the player in as well; "google" needs `login` afterwards.
    virtual void init(const std::string& provider, OnResult onResult) = 0;
    virtual void login(bool userInitiated, OnResult onResult) = 0;
    virtual void setHighScore(const std::string& category, std::int64_t value) = 0;
    virtual void showLeaderboards(Callback onDismissed) = 0;
};

}  // namespace slots::platform
