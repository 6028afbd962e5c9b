/*
 * Pins down the addressing: rows and reels count from 1, getElement takes the row first,
 * setElement puts the new value before both, and the flat table starts at 0.
 */
#include "rules/matrix.hpp"

#include <gmock/gmock.h>

namespace slots {
namespace {

TEST(Matrix, CountsFromOneRowAfterRow) {
    Matrix matrix({1, 1, 3, 10, 5}, {10, 3, 2, 2, 6}, {7, 4, 8, 9, 10});
    EXPECT_EQ(matrix.getElement(2, 1), 10);
    EXPECT_EQ(matrix.getAsOneDimensionTable()[5], 10);
    EXPECT_EQ(matrix.getAmountOfElements(10), 3);

    matrix.replaceAllElementsBy(10, 2);
    matrix.setElement(6, 3, 1);
    EXPECT_EQ(matrix.getAsTable(), (Matrix::Rows{{{1, 1, 3, 2, 5}, {2, 3, 2, 2, 6}, {6, 4, 8, 9, 2}}}));
}

}  // namespace
}  // namespace slots
