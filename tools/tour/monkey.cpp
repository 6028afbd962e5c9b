/*
 * Plays the game with random touches for a given game time, and fails when play gets stuck or the
 * balance check objects. Each round acts, lets a random time pass and looks for progress. The
 * choices come from one generator seeded by the run, so a draw added, dropped or moved changes the
 * play that follows for the same seed. The rounds share a clock, played_, which advances only with
 * the frames stepped in pass, and the search for dead ends measures against it.
 */
#include "tour/monkey.hpp"

#include <set>

#include <fmt/format.h>

#include "base/layout.hpp"
#include "base/random.hpp"
#include "content/lobby_pages.hpp"
#include "scenes/routes/lobby.hpp"
#include "services/analytics/logging_service.hpp"
#include "stage/group.hpp"
#include "stage/stage.hpp"
#include "tour/balance_watch.hpp"

namespace slots::tour {
namespace {

using platform::TouchPhase;
using platform::TransactionState;

/// Longer than any show, or any run of free spins without a spin.
constexpr Millis DEAD_END = 10min;
/// A restart must not rescue the monkey from a dead end.
constexpr Millis RECENTLY = 20s;
constexpr double CABINETS_HEIGHT = 0.7;
constexpr std::size_t FLOW_SHOWN = 900;

constexpr std::array<Credits, 5> EXPERIENCES{0, 50'000, 5'000'000, 50'000'000'000, 9'000'000'000'000};
constexpr std::array<Credits, 5> BALANCES{0, 1000, 300'000, 80'000'000, 2'500'000'000};
constexpr std::array DEVICES{"iphone", "android", "ipad"};
constexpr std::array STORE_TROUBLES{TransactionState::failed, TransactionState::refunded,
                                    TransactionState::restored, TransactionState::unknown};

void collectTargets(const stage::Group& group, std::vector<Box>& found) {
    for (const stage::NodePtr& node : group.children()) {
        // A hidden or fully transparent group is skipped with all that is in it, so its children
        // are not found even when they are visible themselves.
        if (!node->isVisible || node->alpha <= 0) continue;
        if (node->hasTouchListener()) found.push_back(node->contentBounds());
        if (const stage::Group* inner = node->asGroup()) collectTargets(*inner, found);
    }
}

// The device is drawn only when the run names none, so naming one shifts the later draws and the
// same seed plays differently. The experience is drawn once, when the lambda is made, not when the
// save is filled.
Launch launchFor(const MonkeyRun& run, Random& random) {
    return {
        .edition = run.edition,
        .device = run.device.empty() ? random.pick(DEVICES) : run.device,
        .settings = {"VIDEO_ADS_ACTIVE=true"},
        .seed = run.seed,
        .balance = random.pick(BALANCES),
        .save = [experience = random.pick(EXPERIENCES)](UserRecord& user) { user.experience = experience; }};
}

class Monkey {
public:
    explicit Monkey(const MonkeyRun& run)
        : random_(run.seed), game_(launchFor(run, random_)), watch_(game_) {}

    std::string play(Millis time) {
        const std::int64_t spinsBefore = game_.user().totalSpins;
        while (played_ < time) {
            act();
            pass(randomTime(chance(0.1) ? 8s : 700ms));
            lookForProgress();
        }
        return fmt::format("{} spins, {} screens", game_.user().totalSpins - spinsBefore, seen_.size());
    }

    std::string lastSteps() {
        const std::string& flow = game_.app().loggingService->getAppFlowBuffer();
        // Keeps the end of the flow: of 2000 characters it returns those from 1100 on, and a flow
        // shorter than the limit comes back whole.
        return flow.substr(flow.size() - std::min(flow.size(), FLOW_SHOWN));
    }

private:
    bool chance(double probability) { return random_.uniform() < probability; }
    Millis randomTime(Millis longest) { return longest * random_.uniform(); }

    // Rounds a time up to whole frames, and checks the balance after each, so that a failure comes
    // in the frame that caused it.
    void pass(Millis time) {
        for (const Millis end = played_ + time; played_ < end; played_ += FRAME_TIME) {
            game_.step();
            watch_.check();
        }
    }

    void act() {
        if (chance(0.002) && played_ - progressAt_ < RECENTLY) return restart();
        if (chance(0.004)) {
            // The time away goes to the game alone; played_ does not move, so hours in the
            // background neither shorten the run nor count towards a dead end.
            game_.suspend();
            return game_.resume(randomTime(2h));
        }
        if (chance(0.01)) return disturbServices();
        gesture(0);
    }

    void gesture(int finger) {
        Point at = choosePoint();
        touch(finger, TouchPhase::began, at);
        pass(randomTime(chance(0.08) ? 1500ms : 100ms));
        if (chance(0.1)) {
            // Five strides of a fifth each lead to another chosen point: from x 100 to x 200 the
            // moves land on 120, 140, 160, 180 and 200. The position is carried along, so the
            // finger is lifted where it stopped.
            const Point stride = (choosePoint() - at) * 0.2;
            for (int move = 0; move < 5; ++move) {
                touch(finger, TouchPhase::moved, at = at + stride);
                pass(randomTime(50ms));
            }
        }
        // The second finger plays its whole gesture while the first is still down. The test for
        // finger 0 keeps the nesting at two.
        if (finger == 0 && chance(0.04)) gesture(1);
        touch(finger, chance(0.04) ? TouchPhase::cancelled : TouchPhase::ended, at);
    }

    void touch(int finger, TouchPhase phase, Point at) {
        stage::Stage& stage = game_.app().stage;
        stage.touch({finger, phase, stage.toScreen(at)});
        watch_.check();
    }

    /// Mostly on something that listens, and often on a cabinet or on Spin, so that the games behind them
    /// come up too.
    Point choosePoint() {
        stage::Stage& stage = game_.app().stage;
        const bool alert = game_.device().dialogs.current() != nullptr;
        const bool covered = alert || !game_.overlay().empty();
        if (const stage::NodePtr spin = game_.find("spinBtn"); spin && !covered && chance(0.6))
            return spin->contentBounds().centre();
        if (game_.scene() == LOBBY_SCENE.name && !covered && chance(0.25))
            return onScreen(random_.uniform(), CABINETS_HEIGHT);
        const Box screen = stage.visibleBounds();
        std::vector<Box> targets;
        // Under an alert only the system layer is searched, since that is where the touch has to
        // land for the run to go on.
        collectTargets(alert ? stage.systemLayer() : stage.root(), targets);
        std::erase_if(targets, [&](Box box) { return !screen.contains(box.centre()); });
        // One touch in ten falls anywhere on the screen, as does each one when nothing listens, so
        // this always yields a box.
        const Box box = targets.empty() || chance(0.1) ? screen : random_.pick(targets);
        return {box.xMin + box.width() * random_.uniform(), box.yMin + box.height() * random_.uniform()};
    }

    void disturbServices() {
        platform::HeadlessPlatform& device = game_.device();
        // Trouble lasts until the next call: the old rules go first, and both store switches are
        // drawn again, so a failing service can recover.
        device.http.clearRules();
        if (chance(0.2)) device.http.fail("/");
        if (chance(0.1)) device.http.staySilent("/");
        device.store.makesPurchases = chance(0.9);
        device.store.answersProductRequests = chance(0.9);
        if (chance(0.2)) device.store.answerNextWith(random_.pick(STORE_TROUBLES));
    }

    void restart() {
        // A fresh purse and another lobby page keep a long run from ending broke in one corner.
        game_.changeUser([this](UserRecord& user) {
            // The purse is only ever raised, never lowered.
            user.balance = std::max(user.balance, random_.pick(BALANCES));
            user.lastUsedLobbyNumber = random_.between(1, game_.app().lobbyPages->count());
        });
        // The balance may just have changed without any play, so the watch has to forget the old
        // one before it checks again.
        watch_.reset();
        game_.restart(randomTime(2h));
        watch_.check();
    }

    void lookForProgress() {
        const std::string screen = game_.scene() + " " + game_.overlay();
        seen_.insert(screen);
        // Progress is a change of scene, overlay or spin count: going from 120 to 121 spins on the
        // same screen is enough. The exchange stores the new state while it compares the old one.
        const std::string state = fmt::format("{} {}", screen, game_.user().totalSpins);
        if (std::exchange(state_, state) != state) progressAt_ = played_;
        game_.expect(played_ - progressAt_ < DEAD_END, "a touch that leaves this screen");
    }

    // The order of these members matters, since they are built in it: the launch of game_ draws
    // from random_, and watch_ is given game_.
    Random random_;
    Harness game_;
    BalanceWatch watch_;
    Millis played_{};
    Millis progressAt_{};
    std::string state_;
    std::set<std::string> seen_;
};

}  // namespace

std::string playAtRandom(const MonkeyRun& run) {
    // Declared outside the try block so that its app flow can still be read in the handler.
    Monkey monkey(run);
    try {
        return monkey.play(run.time);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{}, seed {}: {}\n  the app flow ends: {}", run.edition, run.seed,
                                  failure.what(), monkey.lastSteps()));
    }
}

}  // namespace slots::tour
