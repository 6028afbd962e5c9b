#pragma once

#include <array>
#include <deque>
#include <vector>

#include "scenes/machine/common/reel_motion.hpp"
#include "widgets/screen.hpp"

namespace slots::bonus {

/// The three reels in the middle of the strawberries board. They decide nothing.
class MiniSlotMachine {
public:
    static constexpr int REELS = 3;
    /// For the middle row, left to right; each from 1 to 8.
    using TilePositions = std::array<int, REELS>;

    MiniSlotMachine(Screen& screen, stage::Group& parent, stage::ImageSheet tileSheet);

    /// Where a reel (from 1) shows its result.
    static Point resultPlace(int reel);

    /// Ignored while spinning.
    void onSpin();
    /// Stops the reels one after the other, as soon as all are at full speed.
    void gotoNewState(TilePositions values);

private:
    struct Reel {
        ReelMotion motion;
        std::deque<stage::ImagePtr> tiles{};  ///< from the bottom row up
        std::deque<int> endList{};
        bool bouncing = false;
    };

    stage::Task stopReels(TilePositions values);
    void update(int number);
    void onRest(int number);
    void layOut(int number);
    void dress(stage::Image& tile, int position) const;
    int drawFiller() const;
    Reel& reelOf(int number) { return reels_.at(static_cast<std::size_t>(number - 1)); }

    Screen& screen_;
    stage::ImageSheet tileSheet_;
    std::vector<Reel> reels_;
    bool spinning_ = false;
    bool atFullSpeed_ = false;
    bool stopRequested_ = false;
    stage::Scope scope_;
};

}  // namespace slots::bonus
