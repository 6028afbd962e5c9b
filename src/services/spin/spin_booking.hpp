#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/forced_queue.hpp"
#include "rules/video/forced_draws.hpp"
#include "services/spin/spin_request.hpp"
#include "services/spin/spin_response.hpp"

namespace slots {

class LoggingService;
class UserFacadeService;
struct ApplicationData;
struct UserRecord;

/// The accounts of every spin, classic or video. The app has one.
class SpinBooking {
public:
    /// What a spin service must know before it draws.
    struct Turn {
        /// To be shown as it is, in place of a draw or the lucky grid.
        std::optional<Matrix> forcedGrid{};
        /// This is the player's lucky spin, on a machine that offers one. Never set with a forced grid.
        bool lucky = false;
    };
    using Decide = std::function<SpinOutcome(const Turn&)>;

    SpinBooking(UserFacadeService& users, const ApplicationData& appData, LoggingService& log);

    /// Refuses a spin that the player cannot pay for. Otherwise counts it, lets `decide` draw and evaluate
    /// it, charges it, credits `totalPayout` and `bonusPayout`, adds experience, pays for a new level and
    /// saves, once. The screens' copy of the player is left alone: a machine refreshes it when its reels have
    /// stopped.
    SpinAnswer book(const SpinRequest& request, const Decide& decide);

    /// The grids of the next spins, paid or free, on any machine.
    ForcedQueue<Matrix>& forcedGrids() { return forcedGrids_; }
    /// The next draws of the video machines' features.
    video::ForcedDraws& forcedDraws() { return forcedDraws_; }

private:
    std::optional<std::string> refusal(const SpinRequest& request, const UserRecord& user);
    std::optional<NewLevel> gainExperience(UserRecord& user, Credits experience) const;

    UserFacadeService& users_;
    const ApplicationData& appData_;
    LoggingService& log_;
    ForcedQueue<Matrix> forcedGrids_;
    video::ForcedDraws forcedDraws_;
};

}  // namespace slots
