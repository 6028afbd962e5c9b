/*
 * Stores a grid of three rows and five reels as one flat byte array, row after row. Element access
 * goes through one index formula, and the table conversions are built on that access, so they
 * share its order. Counting and replacing need no positions and walk the bytes directly. Rows must
 * be 1 to 3 and columns 1 to 5, as the formula takes them as they come.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace slots {

inline constexpr int ROWS = 3;
inline constexpr int REELS = 5;

/// The symbols of one spin. Rows count from 1 at the top, columns (reels) from 1 at the left.
class Matrix {
public:
    using Rows = std::array<std::array<int, REELS>, ROWS>;
    using Cells = std::array<std::uint8_t, std::size_t{ROWS} * REELS>;

    constexpr Matrix() = default;
    /// `Matrix({1, 1, 3, 10, 5}, {10, 3, 2, 2, 6}, {7, 4, 8, 9, 10})`
    constexpr Matrix(const Rows::value_type& top, const Rows::value_type& middle,
                     const Rows::value_type& bottom) {
        setElements({top, middle, bottom});
    }

    // Counts cells from 1: row 2, column 3 gives 1 * 5 + 3 = 8, which is array index 7 once the
    // accessors subtract 1.
    static constexpr int getIdx(int row, int column) { return (row - 1) * REELS + column; }

    constexpr int getElement(int row, int column) const { return cells_[getIdx(row, column) - 1]; }
    constexpr void setElement(int value, int row, int column) {
        // A cell is one byte, so only values from 0 to 255 come back unchanged.
        cells_[getIdx(row, column) - 1] = static_cast<std::uint8_t>(value);
    }

    constexpr void setElements(const Rows& rows) {
        for (int row = 1; row <= ROWS; ++row)
            for (int column = 1; column <= REELS; ++column)
                setElement(rows[row - 1][column - 1], row, column);
    }
    constexpr Rows getAsTable() const {
        Rows rows{};
        for (int row = 1; row <= ROWS; ++row)
            for (int column = 1; column <= REELS; ++column)
                rows[row - 1][column - 1] = getElement(row, column);
        return rows;
    }
    /// Row after row.
    constexpr const Cells& getAsOneDimensionTable() const { return cells_; }

    constexpr int getAmountOfElements(int value) const {
        return static_cast<int>(std::count(cells_.begin(), cells_.end(), value));
    }
    constexpr void replaceAllElementsBy(int oldValue, int newValue) {
        for (std::uint8_t& cell : cells_)
            if (cell == oldValue) cell = static_cast<std::uint8_t>(newValue);
    }

    constexpr bool operator==(const Matrix&) const = default;

private:
    Cells cells_{};
};

}  // namespace slots
