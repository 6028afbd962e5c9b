/*
 * Turns a pay line, one row per reel, into coordinates for frames, paths and dots. Rows and reels
 * count from 1, and y grows downwards. Winning figures follow the reel cells, while previews use
 * their own row spacing.
 */
#include "scenes/machine/common/line_geometry.hpp"

namespace slots {
namespace {

constexpr double LEFT_EDGE = 51;
constexpr double REEL_PITCH = 76;
constexpr double ROW_PITCH = 75;
constexpr Point FIRST_FRAME{54, 42};
constexpr Size FRAME_SIZE{73, 70};
constexpr Point FRAME_TO_CENTRE{35, 35};
constexpr double PREVIEW_FIRST_ROW = 84;
constexpr double PREVIEW_ROW_PITCH = 68;

Point centreOf(const Box& frame) {
    return Point{frame.xMin, frame.yMin} + FRAME_TO_CENTRE;
}

/// A line meets a frame at the corner nearest to the neighbouring cell, or else at mid-height.
double heightTowards(const Box& frame, const Box& neighbour) {
    if (neighbour.yMin < frame.yMin) return frame.yMin;
    return neighbour.yMin > frame.yMin ? frame.yMax : centreOf(frame).y;
}

}  // namespace

// Row 2 on reel 3 starts at x 54 + 152 = 206 and y 42 + 75 = 117, and ends at 279 and 187.
Box winFrame(int row, int reel) {
    return Box::at(FIRST_FRAME + Point{REEL_PITCH * (reel - 1), ROW_PITCH * (row - 1)}, FRAME_SIZE);
}

// Each step joins a reel to the one before it, touching a winning cell at its frame and any other
// at its centre. Two winning neighbours are joined only across the 3 units between their frames.
LineFigure winningLineFigure(const PayLine& line, ReelSet winning) {
    LineFigure figure;
    const auto frameOn = [&](int reel) { return winFrame(line[reel - 1], reel); };
    // A frame on the first reel replaces the lead-in from the left edge; the last reel mirrors
    // this.
    if (const Point first = centreOf(frameOn(1)); !winning.contains(1))
        figure.paths.push_back({{LEFT_EDGE, first.y}, first});

    for (int reel = 1; reel <= REELS; ++reel) {
        const Box frame = frameOn(reel);
        const bool wins = winning.contains(reel);
        if (wins) figure.frames.push_back(frame);
        if (reel == 1) continue;

        const Box previous = frameOn(reel - 1);
        const bool previousWins = winning.contains(reel - 1);
        const Point from =
            previousWins ? Point{previous.xMax, heightTowards(previous, frame)} : centreOf(previous);
        const Point to = wins ? Point{frame.xMin, heightTowards(frame, previous)} : centreOf(frame);
        figure.paths.push_back({from, to});
        // Marks the centre from which the path enters a winning frame.
        if (wins && !previousWins) figure.dots.push_back(from);
    }

    if (const Box last = frameOn(REELS); !winning.contains(REELS))
        figure.paths.push_back({centreOf(last), {last.xMax, centreOf(last).y}});
    return figure;
}

// Row 3 on reel 1 gives the point x 51 + 35 = 86, y 84 + 136 = 220.
LineFigure playingLineFigure(const PayLine& line) {
    std::vector<Point> path;
    for (int reel = 1; reel <= REELS; ++reel) {
        path.push_back({LEFT_EDGE + REEL_PITCH * (reel - 1) + FRAME_TO_CENTRE.x,
                        PREVIEW_FIRST_ROW + PREVIEW_ROW_PITCH * (line[reel - 1] - 1)});
    }
    path.insert(path.begin(), {LEFT_EDGE, path.front().y});
    // Copied between the two edge points, so the left edge gets a dot and the right edge none.
    LineFigure figure{.dots = path};
    path.push_back({LEFT_EDGE + REELS * REEL_PITCH, path.back().y});
    figure.paths = {path};
    return figure;
}

}  // namespace slots
