/*
 * Draws pay lines as hidden groups and reveals them by switching visibility. Preview lines are
 * built once and kept; winning lines are built for each show and removed after it. A repeating
 * timer drives the show, moving index_ through the payouts and starting the matching symbol
 * animation. A gentle stop needs two things, the symbols' report and a completed first pass, and
 * the timer's next tick then clears the lines.
 */
#include "scenes/machine/common/line_drawing.hpp"

#include "base/random.hpp"
#include "content/application_data.hpp"
#include "scenes/machine/common/line_geometry.hpp"
#include "services/shared_state.hpp"
#include "services/sound/universal_sounds.hpp"
#include "stage/shapes.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

constexpr Millis PREVIEW_TIME = 2500ms;
constexpr double STROKE = 2;
/// Keeps a line of any colour legible on any reel.
constexpr double EDGED_STROKE = 3.4;
constexpr double FRAME_CORNER = 5;

// Dots are squares as wide as the stroke, and frames have a clear fill so that the symbols show
// through.
void drawFigure(stage::Group& group, const LineFigure& figure, Color color, double stroke) {
    for (const std::vector<Point>& path : figure.paths) group.addLine(path, color, stroke);
    for (const Point dot : figure.dots) group.addRect(Box::around(dot, {stroke, stroke}), color);
    for (const Box& box : figure.frames) {
        const stage::RectPtr frame = group.addRect(box, Color::clear());
        frame->strokeColor = color;
        frame->strokeWidth = stroke;
        frame->cornerRadius = FRAME_CORNER;
    }
}

}  // namespace

// The figure is drawn twice, the wider edge first, which leaves 0.7 units of edge on either side
// of the coloured stroke.
stage::GroupPtr addFigure(stage::Group& parent, std::string name, const LineFigure& figure, Random& random) {
    stage::GroupPtr group = parent.addGroup();
    group->name = std::move(name);
    group->isVisible = false;
    const auto channel = [&] { return random.between(1, 255) / 255.0; };
    const Color color{channel(), channel(), channel()};
    // Weighted brightness picks the edge: red 0.1, green 0.1, blue 1 gives 0.19, below 0.3, so the
    // edge is light.
    const bool isDark = 0.3 * color.r + 0.6 * color.g + 0.1 * color.b < 0.3;
    drawFigure(*group, figure, isDark ? Color::grey(1, 0.8) : Color::grey(0, 0.6), EDGED_STROKE);
    drawFigure(*group, figure, color, STROKE);
    return group;
}

LineDrawing::LineDrawing(Screen& screen, stage::GroupPtr group)
    : screen_(screen), scope_(screen.scene().lifetime.child()), group_(std::move(group)) {
    for (const PayLine& line : screen.app.shared.appData.lines) {
        playingLines_.push_back(addFigure(*group_, fmt::format("playingLine{}", playingLines_.size() + 1),
                                          playingLineFigure(line), screen.app.random));
    }
}

LineDrawing::~LineDrawing() {
    screen_.print("LINE_DRAWING: Cleaning up!");
}

// Needs the symbol animation to be set as well, because stopping a show calls it even when none
// runs.
void LineDrawing::previewPlayingLines(int count) {
    stopLinesShow();
    int number = 0;
    for (const stage::GroupPtr& line : playingLines_) line->isVisible = ++number <= count;
    // Without this, the timer of an earlier preview would hide the new one too soon.
    hideTimer_.cancel();
    hideTimer_ = scope_.after(PREVIEW_TIME, [this] { hidePlayingLines(); });
}

void LineDrawing::hidePlayingLines() {
    screen_.print("LINE_DRAWING: hidePlayingLines");
    hideTimer_.cancel();
    for (const stage::GroupPtr& line : playingLines_) line->isVisible = false;
}

// The timer must be assigned before the first direct call of lineIterator(), which copies its
// handle to recognise this show.
void LineDrawing::startLinesShow(Show show) {
    if (ticks_.isActive()) stopLinesShow();
    LoggingService& log = *screen_.app.loggingService;
    log.logAppFlowStep("LINE_DRAWING_startLinesShow");
    show_ = std::move(show);
    index_ = 0;
    firstPassComplete_ = stopped_ = clearPending_ = false;

    log.logAppFlowStep("LINE_DRAWING_createWinningLines");
    for (const LinePayout& payout : show_.payouts) {
        winningLines_.push_back(addFigure(*group_, fmt::format("winningLine{}", payout.lineDetails.number),
                                          winningLineFigure(structureOf(payout), payout.elements),
                                          screen_.app.random));
    }
    ticks_ = scope_.every(show_.timePerLine, [this] { lineIterator(); });
    lineIterator();
}

// With three payouts and default limits, the ticks show 1, 2, 3; the third completes the first
// pass. The next reaches 4, reports 4 to the callback, wraps to 1 and turns the win sounds off.
void LineDrawing::lineIterator() {
    // Checked before moving on, so the last line of the first pass keeps its full time on screen.
    if (clearPending_ && firstPassComplete_) return clearWinningLines();

    for (const stage::GroupPtr& line : winningLines_) line->isVisible = false;
    index_ = std::max(index_ + 1, show_.first);
    if (const auto callback = lineIteratorCallback; callback && firstPassComplete_) {
        // The callback may start another show, which puts a new active handle in ticks_. Only the
        // copy tells whether this show has ended.
        const stage::Handle thisShow = ticks_;
        callback(index_);
        if (!thisShow.isActive()) return;
    }
    const int last = show_.last.value_or(static_cast<int>(winningLines_.size()));
    if (index_ >= last) firstPassComplete_ = true;
    if (index_ > last) {
        index_ = show_.first;
        show_.withSounds = false;
    }
    // With no payouts there is nothing to index, but the ticks and the callback go on.
    if (winningLines_.empty()) return;

    if (show_.withSounds) screen_.app.universalSounds->playWin();
    winningLines_.at(index_ - 1)->isVisible = true;
    // While a stop is waiting, the lines still change but the symbols must not start again.
    if (stopped_) return;
    const LinePayout& payout = show_.payouts.at(index_ - 1);
    symbolAnimation_->startAnimationOfWinningSymbols(structureOf(payout), payout.elements, show_.timePerLine);
}

void LineDrawing::stopLinesShow() {
    stopLinesShow(nullptr);
}

// The callback and flags are set before the symbols are told, as they may report back within the
// call. An earlier callback that is still waiting is replaced without being called.
void LineDrawing::stopLinesShow(Callback onStopped) {
    screen_.print("LINE_DRAWING: stopLinesShow()");
    const bool immediately = !onStopped;
    onStopped_ = std::move(onStopped);
    clearPending_ = false;
    stopped_ = true;
    if (immediately) ticks_.cancel();
    symbolAnimation_->stopAnimationOfWinningSymbols([this] { clearWinningLinesCheck(); }, immediately);
}

void LineDrawing::clearWinningLinesCheck() {
    // A late report from the symbols must not end a show that has started since.
    if (!stopped_) return;
    clearPending_ = true;
    // Without an active timer no later tick would do the clearing, so it happens here.
    if (winningLines_.empty() || !ticks_.isActive()) clearWinningLines();
}

void LineDrawing::clearWinningLines() {
    if (!winningLines_.empty()) screen_.print("LINE_DRAWING: clearWinningLines()");
    clearPending_ = false;
    ticks_.cancel();
    for (const stage::GroupPtr& line : winningLines_) line->removeSelf();
    winningLines_.clear();
    // The member is emptied before the call, so the callback can start or stop a show without
    // being run twice.
    if (const Callback onStopped = std::exchange(onStopped_, nullptr)) onStopped();
}

// Line numbers count from 1, so number 1 reads element 0.
const PayLine& LineDrawing::structureOf(const LinePayout& payout) const {
    return screen_.app.shared.appData.lines.at(payout.lineDetails.number - 1);
}

}  // namespace slots
