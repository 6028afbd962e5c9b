/*
 * Produces the outcome of a classic spin and leaves the accounts to the booking. `doSpin` passes
 * `decide` as a callback, which the booking runs after it has accepted the request. `decide` gets
 * a grid, evaluates its lines and scales the payout by the bet.
 */
#include "services/spin/spin_service.hpp"

#include "content/application_data.hpp"

namespace slots {

SpinService::SpinService(SpinBooking& booking, const ApplicationData& appData, const ClassicTables& tables,
                         bool kaldorMode, Random& random)
    : booking_(booking),
      appData_(appData),
      random_(random),
      probabilities_(tables.symbolProbabilities, kaldorMode),
      payouts_(tables.payTable, appData.lines) {}

SpinAnswer SpinService::doSpin(const SpinRequest& request) {
    return booking_.book(request, [&](const SpinBooking::Turn& turn) { return decide(request, turn); });
}

Matrix SpinService::gridFor(const SpinRequest& request, const SpinBooking::Turn& turn) {
    // A forced grid comes first, then the lucky one, and a random draw is the last resort.
    if (turn.forcedGrid) return *turn.forcedGrid;
    if (turn.lucky) return appData_.luckySpinMatrix;
    // Built for each draw, because the chances depend on both the machine and the charm.
    const classic::ShuffleService shuffle(
        request.machineNum, probabilities_.getElementProbabilities(request.machineNum, request.charmType));
    return shuffle.getShuffleOutput(random_);
}

SpinOutcome SpinService::decide(const SpinRequest& request, const SpinBooking::Turn& turn) {
    SpinOutcome outcome{.slotmachineState = gridFor(request, turn), .luckySpin = turn.lucky};
    payouts_.evaluate(outcome.slotmachineState, request.amountOfLines, outcome.payout);
    // The evaluation knows no bet, so its total is a multiple of the bet per line. A total of 20
    // at a bet of 5, with a boost whose `typeNumber` is 3, gives 300.
    outcome.payout.totalPayout *=
        request.betPerLine * (request.boostType ? typeNumber(*request.boostType) : 1);
    // Must follow `evaluate`, which fills in the scatter symbols. The bet has no part in it.
    outcome.freeSpinsAmount =
        appData_.amountOfFreeSpinsForScatterSymbols.forScatters(outcome.payout.scatterSymbols);
    return outcome;
}

}  // namespace slots
