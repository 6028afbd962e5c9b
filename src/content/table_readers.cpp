/*
 * Reads numbers, chances, matrices and pay lines from JSON and checks their ranges and lengths.
 * The larger shapes rest on the smaller: matrix rows and pay lines both go through
 * `readOnePerReel`, which checks each value with `readIntBetween` and then the length with
 * `toArray`.
 */
#include "content/table_readers.hpp"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace slots {
namespace {

std::array<int, REELS> readOnePerReel(const JsonReader& list, int highest) {
    std::vector<int> values;
    for (const JsonReader& value : list.items()) values.push_back(readIntBetween(value, 1, highest));
    return toArray<int, REELS>(values, list);
}

}  // namespace

int readIntBetween(const JsonReader& number, int lowest, int highest) {
    const int value = number.as<int>();
    if (value < lowest || value > highest) number.fail(fmt::format("must be from {} to {}", lowest, highest));
    return value;
}

double readProbability(const JsonReader& number) {
    const auto value = number.as<double>();
    if (value < 0 || value > 1) number.fail("must be from 0 to 1");
    return value;
}

std::vector<double> readChances(const JsonReader& list, double total) {
    constexpr double TOLERANCE = 1e-10;
    auto chances = list.as<std::vector<double>>();
    // The sum alone would not show this: 1.5 and -0.5 add up to 1.
    if (std::ranges::any_of(chances, [](double chance) { return chance < 0; }))
        list.fail("must have no negative chance");
    const double sum = std::accumulate(chances.begin(), chances.end(), 0.0);
    // Fractions such as 0.1 have no exact double, so a sum may miss by rounding. The gap allowed
    // grows with `total`: for 100 it is 1e-8.
    if (std::abs(sum - total) > TOLERANCE * total)
        list.fail(fmt::format("Sum of probabilities is not equal to {}, it is {}", total, sum));
    return chances;
}

Matrix readMatrix(const JsonReader& rows, int highestSymbol) {
    std::vector<Matrix::Rows::value_type> symbols;
    for (const JsonReader& row : rows.items()) symbols.push_back(readOnePerReel(row, highestSymbol));
    Matrix matrix;
    matrix.setElements(toArray<Matrix::Rows::value_type, ROWS>(symbols, rows));
    return matrix;
}

std::vector<PayLine> readPayLines(const JsonReader& lines) {
    std::vector<PayLine> result;
    // A pay line names one row for each reel, hence the limit `ROWS`.
    for (const JsonReader& line : lines.items()) result.push_back(readOnePerReel(line, ROWS));
    return result;
}

}  // namespace slots
