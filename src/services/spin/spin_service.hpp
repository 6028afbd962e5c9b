#pragma once

#include "content/classic_tables.hpp"
#include "services/spin/spin_booking.hpp"

namespace slots {

/// Decides and books the spins of the classic machines, before their reels move.
class SpinService {
public:
    SpinService(SpinBooking& booking, const ApplicationData& appData, const ClassicTables& tables,
                bool kaldorMode, Random& random);

    SpinAnswer doSpin(const SpinRequest& request);

private:
    Matrix gridFor(const SpinRequest& request, const SpinBooking::Turn& turn);
    SpinOutcome decide(const SpinRequest& request, const SpinBooking::Turn& turn);

    SpinBooking& booking_;
    const ApplicationData& appData_;
    Random& random_;
    classic::ProbabilityService probabilities_;
    classic::PayoutService payouts_;
};

}  // namespace slots
