#pragma once

#include <vector>

#include "base/geometry.hpp"
#include "rules/pay_line.hpp"
#include "rules/payout_result.hpp"

namespace slots {

/// The strokes of one line over the reels, in content units.
struct LineFigure {
    std::vector<Box> frames;
    std::vector<std::vector<Point>> paths;
    std::vector<Point> dots;
};

/// The frame around a winning cell.
Box winFrame(int row, int reel);
/// Frames around the winning cells, joined through the centres of the others.
LineFigure winningLineFigure(const PayLine& line, ReelSet winning);
/// One path from edge to edge, on rows that lie a little closer than the reels' own.
LineFigure playingLineFigure(const PayLine& line);

}  // namespace slots
