#include "math/double_command.hpp"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "math/casino.hpp"
#include "platform/json.hpp"
#include "rules/double_game/gamble.hpp"

namespace slots::math {
namespace {

/// What one deal gives back for every credit of the current win, when the player picks.
double pickReturn(const DealChances& deal) {
    return 2 * deal.higher + deal.equal;
}

bool hasClassicMachine(const Casino& casino) {
    return std::ranges::any_of(machinesOfEdition(casino),
                               [&](const std::string& id) { return !casino.machines.get(id).isVideo(); });
}

}  // namespace

DoubleGameReturn exactReturn(const std::vector<DealChances>& deals) {
    DoubleGameReturn result;
    for (const DealChances& deal : deals) result.randomPick += deal.dealer * pickReturn(deal);

    // The game is the same before every deal, and the win only scales, so the best play is to pick on a fixed
    // set of the dealer's values: those whose deals give back the most. Picking on a set S and taking
    // otherwise is worth V = P(not S) + V * sum over S of P(v) * pickReturn(v).
    std::vector<DealChances> byReturn = deals;
    std::ranges::sort(byReturn, std::greater{}, pickReturn);
    double taken = 1;
    double carried = 0;
    result.bestPlay = 1;
    for (std::size_t picked = 0; picked < byReturn.size(); ++picked) {
        taken -= byReturn[picked].dealer;
        carried += byReturn[picked].dealer * pickReturn(byReturn[picked]);
        if (carried >= 1) return {.bestPlay = std::nullopt, .randomPick = result.randomPick};
        const double value = taken / (1 - carried);
        if (value > *result.bestPlay) {
            result.bestPlay = value;
            result.gambleOn.clear();
            for (std::size_t deal = 0; deal <= picked; ++deal)
                result.gambleOn.push_back(byReturn[deal].dealerValue);
        }
    }
    std::ranges::sort(result.gambleOn);
    return result;
}

Round DoubleGamePlayer::playRound() {
    // Past this, the win no longer doubles: so many deals in a row are never won in a run.
    constexpr Credits HIGHEST_WIN = std::int64_t{1} << 60;
    Round round{.win = 1};
    for (bool picked = false; !(onePick_ && picked);) {
        const int dealer = odds_.getDealerCardValue(random_);
        if (!onePick_ && std::ranges::find(gambleOn_, dealer) == gambleOn_.end()) break;
        picked = true;
        switch (compareCards(odds_.getUserCardValue(random_, dealer), dealer)) {
            case GambleOutcome::lost: return {};
            case GambleOutcome::draw: break;
            case GambleOutcome::won: round.win = std::min(round.win * 2, HIGHEST_WIN); break;
        }
    }
    round.feature = round.win > 1;
    return round;
}

void runDouble(const std::filesystem::path& dataFolder, const DoubleOptions& options, std::ostream& out) {
    const Casino casino(dataFolder, options.edition);
    if (!hasClassicMachine(casino))
        throw std::invalid_argument("no machine of " + options.edition + " opens the classic double game");
    const bool kaldor = casino.edition.constants.KALDOR_MODE_ON;
    const std::unique_ptr<DoubleGameOdds> odds =
        makeDoubleGameOdds(kaldor, casino.appData.doubleGameProbabilities);
    const DoubleGameReturn exact = exactReturn(odds->dealChances());

    const auto play = [&](bool onePick) {
        return simulate(
            [&](Random& random) {
                return std::make_unique<DoubleGamePlayer>(*odds, exact.gambleOn, onePick, random);
            },
            options.simulation);
    };
    Json report = Json::Object{{"edition", options.edition}, {"odds", kaldor ? "Kaldor" : "standard"}};
    if (exact.bestPlay) {
        const Statistics best = play(false);
        report.set("bestPlay", rounded(100 * *exact.bestPlay, 3))
            .set("gambleOn", Json::array(exact.gambleOn))
            .set("playedBestPlay", rounded(best.payback, 3))
            .set("playedBestPlayError", rounded(best.error, 3));
    } else {
        report.set("bestPlay", "unbounded");
    }
    const Statistics random = play(true);
    report.set("randomPick", rounded(100 * exact.randomPick, 3))
        .set("playedRandomPick", rounded(random.payback, 3))
        .set("playedRandomPickError", rounded(random.error, 3));
    out << report.dump() << '\n';
}

}  // namespace slots::math
