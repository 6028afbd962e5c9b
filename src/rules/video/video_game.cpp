/*
 * Plays a machine's spins from draw to payout and keeps count of its free spins. `playPaidSpin`
 * and `playFreeSpin` check whose turn it is and prepare the counters, then both go through `play`,
 * which gets a grid, evaluates it, adds the free spins won and runs the machine's feature. All of
 * them write to the one `outcome_`, which also carries the run from spin to spin, so the order of
 * the steps matters.
 */
#include "rules/video/video_game.hpp"

#include <stdexcept>
#include <utility>

#include "rules/probability.hpp"
#include "rules/video/book_feature.hpp"
#include "rules/video/forced_draws.hpp"

namespace slots::video {
namespace {

// `ShuffleService` copies the chances and keeps no span, so `ownList` may view a temporary.
ShuffleService shuffleOfFreeSpins(const VideoMachineParams& params, std::span<const double> ownList) {
    return {ownList.empty() ? std::span(params.symbolProbabilities) : ownList, params.draw};
}

}  // namespace

// `params_` is declared before the members built from it. The argument has been moved from by
// then, so everything after reads `params_`.
VideoGame::VideoGame(VideoMachineParams params, std::span<const PayLine> lines, Random& random,
                     ForcedDraws& forced)
    : params_(std::move(params)),
      random_(random),
      forced_(forced),
      payoutService_(params_.payTable, lines),
      paidShuffle_(params_.symbolProbabilities, params_.draw),
      freeShuffle_(shuffleOfFreeSpins(params_, params_.symbolProbabilitiesDuringFreeSpins)) {
    if (params_.dragon) dragon_.emplace(*params_.dragon, random, forced);
    if (params_.boats) boats_.emplace(random, forced);
}

const VideoOutcome& VideoGame::playPaidSpin(const Stake& stake, const std::optional<Matrix>& fixedGrid) {
    if (freeSpinsLeft() > 0) throw std::logic_error("A paid spin was asked for during free spins");
    stake_ = stake;
    outcome_.features.freeSpins = {};
    outcome_.features.freeSpinMultiplier = 1;
    play(false, fixedGrid);
    if (boats_ && freeSpinsLeft() > 0) outcome_.features.freeSpins.freeSpinWinnings = outcome_.creditsWon();
    return outcome_;
}

const VideoOutcome& VideoGame::playFreeSpin(const std::optional<Matrix>& fixedGrid) {
    if (freeSpinsLeft() == 0) throw std::logic_error("A free spin was asked for with none left");
    // A reference into `outcome_`, so it sees the spins that `play` adds or cancels.
    FreeSpinsProgress& run = outcome_.features.freeSpins;
    ++run.freeSpinIdx;
    // Taken off before the spin: with one left the count falls to 0, and if `play` then adds 10,
    // `endsRun` is false and the run goes on.
    --run.freeSpinsLeft;
    outcome_.features.freeSpinMultiplier = getFreeSpinMultiplier();
    play(true, fixedGrid);
    run.freeSpinWinnings += outcome_.creditsWon();
    if (boats_ && run.endsRun()) boats_->endOfFreeSpins();
    return outcome_;
}

void VideoGame::play(bool freeSpin, const std::optional<Matrix>& fixedGrid) {
    FeatureReport& features = outcome_.features;
    PayoutResult& payout = outcome_.payout;
    Matrix& shown = outcome_.slotmachineState;
    PayoutTerms terms{.amountOfLines = stake_.amountOfLines,
                      .wildMultiplier = params_.wildMultiplier,
                      .freeSpin = freeSpin};

    outcome_.respun = false;
    shown = fixedGrid ? *fixedGrid : drawGrid(terms);
    // The grid is substituted after `drawGrid`, whose respin test has thus judged the symbols as
    // drawn. `chosenElement_` is set only by `playBook`, so on other machines no symbol expands.
    if (freeSpin) {
        for (const auto& [from, to] : params_.freeSpinSubstitutions) shown.replaceAllElementsBy(from, to);
        terms.specialElement = chosenElement_;
    }
    if (boats_) features.boats = boats_->play(shown, freeSpin, stake_.totalBet());
    const Matrix paying = boats_ ? BoatFeature::handleSpinMatrixWilds(shown, *features.boats) : shown;

    payoutService_.getPayoutForMatrixAndAmountOfLines(paying, terms, payout);
    // From bets per line to credits: 20 at a line bet of 2 and a multiplier of 3 become 120. Chest
    // pay is added later and is not multiplied.
    payout.totalPayout *= stake_.betPerLine * features.freeSpinMultiplier;
    outcome_.freeSpinsAmount = freeSpinsFor(payout.scatterSymbols, freeSpin);
    // Must precede the features, since `playBook` and `playDragon` tell a trigger by the spins
    // left.
    features.freeSpins.freeSpinsLeft += outcome_.freeSpinsAmount;

    if (params_.book) playBook(freeSpin);
    if (dragon_) playDragon(freeSpin);
    if (boats_) playBoats();
    // Comes last because `playDragon` sets the bonus, in total bets like that of the expanded
    // symbol.
    if (payout.bonusPayout) *payout.bonusPayout *= stake_.totalBet();
}

Matrix VideoGame::drawGrid(const PayoutTerms& terms) {
    const ShuffleService& shuffle = terms.freeSpin ? freeShuffle_ : paidShuffle_;
    const Matrix first = shuffle.getShuffleOutput(random_);
    // The chance is drawn first because that spares most grids an evaluation.
    if (!params_.respinChance || random_.uniform() >= *params_.respinChance) return first;
    // `outcome_.payout` is only scratch space here; `play` refills it for the grid that is finally
    // shown.
    payoutService_.getPayoutForMatrixAndAmountOfLines(first, terms, outcome_.payout);
    outcome_.respun = outcome_.payout.totalPayout > 0;
    return outcome_.respun ? shuffle.getShuffleOutput(random_) : first;
}

int VideoGame::getFreeSpinMultiplier() {
    const auto& config = params_.randomFreeSpinMultiplierConfig;
    if (!config) return params_.freeSpinMultiplier;
    // The drawn element counts from 1, hence the - 1. A forced value is the multiplier itself, not
    // its place in the list.
    return forced_.freeSpinMultiplier.takeOr(
        [&] { return config->multipliers[getRandomElement(random_, config->probabilities) - 1]; });
}

// A free spin with its own table has no minimum beyond what that table holds; otherwise two
// scatters give nothing, even if the list has an amount for them.
int VideoGame::freeSpinsFor(int scatters, bool freeSpin) const {
    if (freeSpin && params_.freeSpinsOnScatterDuringFreeSpins)
        return forCount(*params_.freeSpinsOnScatterDuringFreeSpins, scatters);
    return scatters >= TRIGGER_SCATTERS ? forCount(params_.freeSpinsOnScatter, scatters) : 0;
}

void VideoGame::playBook(bool freeSpin) {
    outcome_.features.book.reset();
    if (!freeSpin) {
        if (freeSpinsLeft() == 0) return;
        chosenElement_ = forced_.chosenElement.takeOr(
            [this] { return getRandomElement(random_, params_.book->bookSymbolProbabilities); });
        // Starts from the machine's own list at each trigger, so the adjustment for an earlier
        // chosen symbol does not linger.
        freeShuffle_ = shuffleOfFreeSpins(
            params_, adjustsymbolProbabilities(params_.symbolProbabilitiesDuringFreeSpins, *chosenElement_));
    }
    // The symbol is present here: either it was just drawn, or this is a free spin and the trigger
    // drew it.
    outcome_.features.book = reportBookSpin(*chosenElement_, outcome_.payout);
}

void VideoGame::playDragon(bool freeSpin) {
    std::optional<DragonSpin>& spin = outcome_.features.dragon;
    const int scatters = outcome_.payout.scatterSymbols;
    if (!freeSpin) {
        spin = freeSpinsLeft() > 0 ? std::optional(dragon_->open(scatters)) : std::nullopt;
        return;
    }
    spin = dragon_->playFreeSpin(outcome_.slotmachineState, scatters);
    outcome_.payout.bonusPayout = spin->wheel ? spin->wheel->prize() : 0;
    // Runs after the scatters' spins were added, so the keeper's turn is applied to the full count
    // and its result replaces it.
    outcome_.features.freeSpins.freeSpinsLeft =
        DragonFeature::freeSpinsLeftAfter(spin->turn, freeSpinsLeft());
}

void VideoGame::playBoats() {
    const BoatSpin& spin = *outcome_.features.boats;
    // Added after `play` has turned the line wins into credits, as `chestPay` already is in
    // credits.
    outcome_.payout.totalPayout += spin.chestPay;
    if (spin.pair) outcome_.features.freeSpins.freeSpinsLeft += BoatFeature::FREE_SPINS_PER_PAIR;
}

}  // namespace slots::video
