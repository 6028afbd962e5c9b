#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/json_reader.hpp"
#include "rules/matrix.hpp"
#include "rules/pay_line.hpp"

/// Readers of the small shapes that the game's tables share. Each throws a `DataError`.
namespace slots {

template <class T, std::size_t SIZE>
std::array<T, SIZE> toArray(const std::vector<T>& list, const JsonReader& place) {
    if (list.size() != SIZE) place.fail("must have " + std::to_string(SIZE) + " entries");
    std::array<T, SIZE> result{};
    std::ranges::copy(list, result.begin());
    return result;
}

/// A list of exactly `SIZE` values.
template <class T, std::size_t SIZE>
std::array<T, SIZE> readArray(const JsonReader& list) {
    return toArray<T, SIZE>(list.as<std::vector<T>>(), list);
}

int readIntBetween(const JsonReader& number, int lowest, int highest);

/// A number from 0 to 1.
double readProbability(const JsonReader& number);

/// Chances, none negative, that sum to `total`.
std::vector<double> readChances(const JsonReader& list, double total = 1);

/// Three rows of five symbol ids from 1 to `highestSymbol`.
Matrix readMatrix(const JsonReader& rows, int highestSymbol);

/// Lists of five rows from 1 to 3.
std::vector<PayLine> readPayLines(const JsonReader& lines);

}  // namespace slots
