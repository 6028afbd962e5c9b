#pragma once

#include <optional>
#include <string>

#include "rules/video/video_game.hpp"
#include "services/spin/spin_booking.hpp"

namespace slots {

struct BuildConstants;
struct MachineParams;

/// The service knows its machine's tables and features, so a video request needs nothing beyond the stake.
using VideoSpinRequest = SpinRequest;

struct VideoSpinResponse : SpinResponse {
    video::FeatureReport features{};
};

/// A response, or why the spin was refused. A refusal changes nothing.
struct VideoSpinAnswer {
    std::optional<VideoSpinResponse> response{};
    std::string message{};
};

/// Decides and books the spins of one visit of a video machine, before their reels move. It also counts the
/// free spins and keeps the feature's state, so it must live as long as the machine's scene.
class VideoSpinService {
public:
    VideoSpinService(const MachineParams& machine, SpinBooking& booking, const ApplicationData& appData,
                     const BuildConstants& constants, LoggingService& log, Random& random);

    /// `request.freeSpin` must be set exactly while `freeSpinsLeft` is above 0. A free spin is played at the
    /// stake of the paid spin that won it, whatever the request says.
    VideoSpinAnswer doSpin(VideoSpinRequest request);

    /// Already counts the spin whose reels may still be turning.
    int freeSpinsLeft() const { return game_.freeSpinsLeft(); }

private:
    video::VideoOutcome decide(const VideoSpinRequest& request, const SpinBooking::Turn& turn);

    SpinBooking& booking_;
    LoggingService& log_;
    video::VideoGame game_;
    /// Nothing on a machine that has no lucky spin.
    std::optional<Matrix> luckyGrid_;
};

}  // namespace slots
