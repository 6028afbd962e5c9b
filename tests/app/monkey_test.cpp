/*
 * Plays each edition at random for ten minutes of game time.
 */
#include "tour/monkey.hpp"

#include <gtest/gtest.h>

#include "content/edition.hpp"

namespace slots::tour {
namespace {

class RandomPlay : public testing::TestWithParam<std::string_view> {};
INSTANTIATE_TEST_SUITE_P(Editions, RandomPlay, testing::ValuesIn(EDITION_IDS));

TEST_P(RandomPlay, MeetsNoErrorDeadEndOrUnbookedCredit) {
    // The seed is the length of the id, so each edition repeats the same play.
    playAtRandom({.edition = std::string(GetParam()), .seed = GetParam().size(), .time = 10min});
}

}  // namespace
}  // namespace slots::tour
