#pragma once

#include <optional>
#include <span>

#include "rules/spin_outcome.hpp"
#include "rules/video/boat_feature.hpp"
#include "rules/video/dragon_feature.hpp"
#include "rules/video/machine_params.hpp"
#include "rules/video/payout_service.hpp"

namespace slots::video {

struct Stake {
    int amountOfLines = 1;
    Credits betPerLine = 1;

    Credits totalBet() const { return betPerLine * amountOfLines; }
};

struct VideoOutcome : SpinOutcome {
    /// A winning grid was drawn again.
    bool respun = false;
    FeatureReport features{};
};

/// One visit of one video machine, without a player or a screen: draws and pays its spins, counts its free
/// spins and runs its feature. The spin service and the payback simulation both play this.
class VideoGame {
public:
    /// `random` and `forced` must outlive the game.
    VideoGame(VideoMachineParams params, std::span<const PayLine> lines, Random& random, ForcedDraws& forced);

    const VideoMachineParams& params() const { return params_; }
    int freeSpinsLeft() const { return outcome_.features.freeSpins.freeSpinsLeft; }
    /// That of the last paid spin, at which its free spins are played.
    const Stake& stake() const { return stake_; }

    /// A `fixedGrid` takes the place of the draw. The outcome is valid until the next spin. Both throw
    /// `std::logic_error` when it is the other kind of spin's turn.
    const VideoOutcome& playPaidSpin(const Stake& stake, const std::optional<Matrix>& fixedGrid = {});
    const VideoOutcome& playFreeSpin(const std::optional<Matrix>& fixedGrid = {});

private:
    void play(bool freeSpin, const std::optional<Matrix>& fixedGrid);
    Matrix drawGrid(const PayoutTerms& terms);
    int getFreeSpinMultiplier();
    int freeSpinsFor(int scatters, bool freeSpin) const;
    void playBook(bool freeSpin);
    void playDragon(bool freeSpin);
    void playBoats();

    VideoMachineParams params_;
    Random& random_;
    ForcedDraws& forced_;
    PayoutService payoutService_;
    ShuffleService paidShuffle_;
    ShuffleService freeShuffle_;
    std::optional<int> chosenElement_;
    std::optional<DragonFeature> dragon_;
    std::optional<BoatFeature> boats_;
    Stake stake_;
    VideoOutcome outcome_;
};

}  // namespace slots::video
