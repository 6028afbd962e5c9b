/*
 * Runs the spins of one video machine on a game object that keeps its stake between spins. The
 * constructor settles the machine's parameters and whether it has a lucky grid. `doSpin` hands
 * `decide` to the booking, which calls it once the request is accepted, and then joins the booked
 * response with the features that the game reported.
 */
#include "services/spin/video_spin_service.hpp"

#include <algorithm>
#include <utility>

#include "content/application_data.hpp"
#include "content/build_constants.hpp"
#include "content/machine_params.hpp"
#include "services/analytics/logging_service.hpp"

namespace slots {
namespace {

/// The expanding symbol that a developer's build has fixed for this book machine.
std::optional<int> fixedBookElement(std::string_view id, const BuildConstants& constants) {
    // Two machines share one constant. A machine not named here gets no value and keeps its own
    // chances.
    if (id == "ruzad_iza_zerovidiv" || id == "steampunk") return constants.RUZAD_IZA_ZEROVIDIV_ELEMENT;
    if (id == "vastmire") return constants.VASTMIRE_ELEMENT;
    if (id == "minotaur") return constants.MINOTAUR_ELEMENT;
    if (id == "ostrel_wynd") return constants.OSTREL_WYND_ELEMENT;
    if (id == "pyramid") return constants.PYRAMID_ELEMENT;
    return std::nullopt;
}

video::VideoMachineParams paramsFor(const MachineParams& machine, const BuildConstants& constants) {
    // A copy, so the machine's own parameters keep their chances.
    video::VideoMachineParams params = machine.spin;
    if (const auto element = fixedBookElement(machine.id, constants); element && params.book) {
        std::vector<double>& chances = params.book->bookSymbolProbabilities;
        std::ranges::fill(chances, 0);
        // Elements count from 1 and the chances from 0: element 3 of five gives 0, 0, 1, 0, 0. A
        // number outside the list makes `at` throw.
        chances.at(*element - 1) = 1;
    }
    return params;
}

std::optional<Matrix> luckyGridFor(const MachineParams& machine, const Matrix& grid,
                                   std::string_view edition) {
    const bool qualifies = machine.spin.spinService == video::SpinServiceKind::ZevazIzori &&
                           (machine.id == "zuze_revedid" || edition == "ostrelle" || edition == "calvoro");
    // The grid is the same for all machines, but their symbol counts differ. On a machine with 8
    // symbols, a single 9 in the grid means no lucky grid at all.
    const bool hasAllSymbols = std::ranges::all_of(grid.getAsOneDimensionTable(), [&](int symbol) {
        return symbol >= 1 && symbol <= std::ssize(machine.spin.symbolProbabilities);
    });
    return qualifies && hasAllSymbols ? std::optional(grid) : std::nullopt;
}

}  // namespace

VideoSpinService::VideoSpinService(const MachineParams& machine, SpinBooking& booking,
                                   const ApplicationData& appData, const BuildConstants& constants,
                                   LoggingService& log, Random& random)
    : booking_(booking),
      log_(log),
      game_(paramsFor(machine, constants), appData.lines, random, booking.forcedDraws()),
      luckyGrid_(luckyGridFor(machine, appData.luckySpinMatrix, constants.ACTIVE_PROJECT)) {}

VideoSpinAnswer VideoSpinService::doSpin(VideoSpinRequest request) {
    // A free spin is played at the stake the game holds, whatever the caller sent. The request
    // must carry it too, because the booking works out experience and the maximum-bet flag from
    // the request.
    if (request.freeSpin) {
        request.amountOfLines = game_.stake().amountOfLines;
        request.betPerLine = game_.stake().betPerLine;
    }
    video::FeatureReport features;
    SpinAnswer answer = booking_.book(request, [&](const SpinBooking::Turn& turn) -> SpinOutcome {
        video::VideoOutcome outcome = decide(request, turn);
        // The booking accepts a plain `SpinOutcome`, so the return below cuts off the video part.
        // The features are moved out first to survive that.
        features = std::move(outcome.features);
        return outcome;
    });
    // After a refusal `decide` has not run, so the game hasn't moved on.
    if (!answer.response) return {.message = std::move(answer.message)};
    return {.response = VideoSpinResponse{std::move(*answer.response), std::move(features)}};
}

video::VideoOutcome VideoSpinService::decide(const VideoSpinRequest& request, const SpinBooking::Turn& turn) {
    // The turn tells that the player's lucky spin has come, not that this machine has a grid for
    // it. Without one the forced grid is empty as well, so the game gets no grid and the spin is
    // not reported as lucky.
    const bool lucky = turn.lucky && luckyGrid_;
    const std::optional<Matrix>& grid = lucky ? luckyGrid_ : turn.forcedGrid;
    video::VideoOutcome outcome = request.freeSpin
                                      ? game_.playFreeSpin(grid)
                                      : game_.playPaidSpin({request.amountOfLines, request.betPerLine}, grid);
    outcome.luckySpin = lucky;
    if (outcome.respun) log_.print("SPIN_SERVICE: Win, doing re-spin");
    return outcome;
}

}  // namespace slots
