#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/pay_line.hpp"
#include "rules/payout_result.hpp"
#include "stage/fwd.hpp"
#include "stage/scope.hpp"

namespace slots {

class Random;
class Screen;
struct LineFigure;

/// Hidden, in a random colour.
stage::GroupPtr addFigure(stage::Group& parent, std::string name, const LineFigure& figure, Random& random);

/// Brings the symbols of the line that is being shown to life.
class SymbolAnimation {
public:
    virtual ~SymbolAnimation() = default;

    virtual void startAnimationOfWinningSymbols(const PayLine& structure, ReelSet winningElements,
                                                Millis time) = 0;
    /// Must call `onAllStopped`: at once when `immediately`, else when no winning symbol plays any more.
    virtual void stopAnimationOfWinningSymbols(Callback onAllStopped, bool immediately) = 0;
};

/// Draws over the reels: the lines in play, and the winning lines one after another.
class LineDrawing {
public:
    struct Show {
        std::vector<LinePayout> payouts;
        Millis timePerLine{};
        /// A congratulation silences the win sounds of the first pass.
        bool withSounds = true;
        /// The payouts to cycle through, from 1; by default all.
        int first = 1;
        std::optional<int> last{};
    };

    LineDrawing(Screen& screen, stage::GroupPtr group);
    ~LineDrawing();

    /// Before the first show.
    void setSymbolAnimation(SymbolAnimation& animation) { symbolAnimation_ = &animation; }
    /// Hears every tick after the first pass, with the index about to be shown (`last` + 1 before it wraps).
    /// It may stop or restart the show.
    std::function<void(int index)> lineIteratorCallback;

    /// Shows the lines 1 to `count` for a moment, in place of a running show.
    void previewPlayingLines(int count);
    void hidePlayingLines();

    void startLinesShow(Show show);
    /// At once, forgetting any earlier `onStopped`.
    void stopLinesShow();
    /// Lets the symbols finish and the first pass complete, then clears the lines and calls `onStopped`.
    void stopLinesShow(Callback onStopped);

private:
    void lineIterator();
    void clearWinningLinesCheck();
    void clearWinningLines();
    const PayLine& structureOf(const LinePayout& payout) const;

    Screen& screen_;
    stage::Scope scope_;
    stage::GroupPtr group_;
    SymbolAnimation* symbolAnimation_ = nullptr;

    std::vector<stage::GroupPtr> playingLines_;
    stage::Handle hideTimer_;

    Show show_;
    std::vector<stage::GroupPtr> winningLines_;
    stage::Handle ticks_;
    int index_ = 0;
    bool firstPassComplete_ = false;
    bool stopped_ = false;
    bool clearPending_ = false;
    Callback onStopped_;
};

}  // namespace slots
