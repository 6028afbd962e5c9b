/*
 * Searches for a low point of a function by moving a simplex of n + 1 points through n dimensions,
 * without needing derivatives. Each round sorts the points by cost and tries to replace the worst,
 * and if no trial is good enough it shrinks the simplex around the best. `points` and `costs` run
 * in parallel and must change together. The number of rounds is fixed, and `start` needs at least
 * one coordinate.
 */
#include "math/simplex.hpp"

#include <algorithm>
#include <numeric>

namespace slots::math {

Point lowPointNear(const std::function<double(const Point&)>& cost, const Point& start, double size,
                   int iterations) {
    const std::size_t n = start.size();
    std::vector<Point> points{start};
    for (std::size_t axis = 0; axis < n; ++axis) {
        points.push_back(start);
        points.back()[axis] += size;
    }
    std::vector<double> costs;
    costs.reserve(points.size());
    for (const Point& point : points) costs.push_back(cost(point));
    // A share of 0 gives `from` and 1 gives `to`; a negative share lands on the far side of
    // `from`.
    const auto towards = [&](const Point& from, const Point& to, double share) {
        Point point(n);
        for (std::size_t axis = 0; axis < n; ++axis)
            point[axis] = from[axis] + share * (to[axis] - from[axis]);
        return point;
    };
    for (int iteration = 0; iteration < iterations; ++iteration) {
        std::vector<std::size_t> order(points.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](std::size_t point) { return costs[point]; });
        std::vector<Point> sortedPoints;
        std::vector<double> sortedCosts;
        for (const std::size_t point : order) {
            sortedPoints.push_back(points[point]);
            sortedCosts.push_back(costs[point]);
        }
        points = std::move(sortedPoints);
        costs = std::move(sortedCosts);

        // The mean of all points but the last, which is the worst after sorting.
        Point centre(n, 0);
        for (std::size_t point = 0; point < n; ++point)
            for (std::size_t axis = 0; axis < n; ++axis)
                centre[axis] += points[point][axis] / static_cast<double>(n);
        // With points 0 (best) and 1 (worst) the centre is 0, so this tries -1, the expansion -2
        // and the contraction 0.5.
        const Point reflected = towards(centre, points.back(), -1);
        const double reflectedCost = cost(reflected);
        if (reflectedCost < costs.front()) {
            const Point expanded = towards(centre, points.back(), -2);
            const double expandedCost = cost(expanded);
            points.back() = expandedCost < reflectedCost ? expanded : reflected;
            costs.back() = std::min(expandedCost, reflectedCost);
        } else if (reflectedCost < costs[n - 1]) {
            // Not a new best, but better than the second worst, so this point will not be the
            // worst of the next round.
            points.back() = reflected;
            costs.back() = reflectedCost;
        } else {
            const Point contracted = towards(centre, points.back(), 0.5);
            const double contractedCost = cost(contracted);
            if (contractedCost < costs.back()) {
                points.back() = contracted;
                costs.back() = contractedCost;
            } else {
                // Index 0 is skipped: the best point stays, and the others move halfway to it and
                // are costed again.
                for (std::size_t point = 1; point <= n; ++point) {
                    points[point] = towards(points.front(), points[point], 0.5);
                    costs[point] = cost(points[point]);
                }
            }
        }
    }
    // The last round may have put a new best at the back, so the first point cannot be taken for
    // the lowest.
    return points[static_cast<std::size_t>(std::ranges::min_element(costs) - costs.begin())];
}

}  // namespace slots::math
