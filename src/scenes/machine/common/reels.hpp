#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "content/reel_configuration.hpp"
#include "rules/matrix.hpp"
#include "scenes/machine/common/reel_motion.hpp"
#include "scenes/machine/common/reel_symbol.hpp"
#include "stage/scope.hpp"
#include "stage/sprite.hpp"

namespace slots {

class Screen;
struct MachineOptions;
struct MachineParams;

/// The five reels. They show a result that is known before they move, and are counted in frames.
class Reels {
public:
    static constexpr int SYMBOLS_PER_REEL = 6;
    /// May put another sequence on a symbol of the result. `fillIndex` 1 to 3 are the bottom, middle and top
    /// rows, 4 to 6 the hidden rows above.
    using Substitute = std::function<void(ReelSymbol& symbol, int reel, int fillIndex)>;

    /// Shows random symbols, with the hidden rows invisible.
    Reels(Screen& screen, stage::Group& parent, const MachineParams& machine, const MachineOptions& options);
    ~Reels();

    /// Called once per spin, in the frame in which the fifth reel comes to rest.
    Callback reelsStopped;

    /// Starts the reels towards `result`, at the pace of the player's `fastPlayOn` as it is now. Ignored
    /// while they move.
    void spinTo(const Matrix& result, Substitute substitute = {});

    /// While the reel rests. Row 1 is the top of the window.
    ReelSymbol& at(int row, int reel);
    /// Reel by reel from the top down, the hidden rows included.
    std::vector<ReelSymbol*> all();
    std::vector<ReelSymbol*> allShowing(int symbol);

    /// With `testTime` for every sequence under `TEST_SPINS`.
    const ReelConfiguration& configuration() const { return configuration_; }
    /// The rows above the window would show while the scene fades or slides.
    void setSlotmachineInvisibleSymbolsVisibility(bool visible);

private:
    struct Reel {
        int number;
        ReelMotion motion;
        stage::GroupPtr group;
        std::vector<ReelSymbol*> strip{};  // from the top down
        std::array<int, SYMBOLS_PER_REEL> endOrder{};
        int filled = 0;
    };

    void buildReel(int number, const stage::Sequences& sequences);
    void placeStrip(const Reel& reel) const;
    int randomSymbol();
    void advance();
    void advanceTestSpin();
    void recycle(Reel& reel, bool withResult);
    void settle(const Reel& reel);
    bool isAlwaysAnimated(const ReelSymbol& symbol) const;
    /// In place of the play that it was waiting for, if any.
    void scheduleIdlePlay(ReelSymbol& symbol);

    Screen& screen_;
    stage::Scope scope_;
    bool testSpins_;
    ReelConfiguration configuration_;
    ReelTiming normalTiming_;
    stage::GroupPtr displayGroup_;
    std::deque<ReelSymbol> symbols_;
    /// One waiting play at most for each symbol, so that it rests between two plays however often it has
    /// come round.
    std::unordered_map<const ReelSymbol*, stage::Handle> idlePlays_;
    std::vector<Reel> reels_;

    bool spinning_ = false;
    ReelTiming timing_;
    Substitute substitute_;
    int frame_ = 0;
    std::optional<int> fullSpeedFrame_;
};

}  // namespace slots
