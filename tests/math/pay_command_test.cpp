/*
 * Sends JSON requests to the pay command and compares its answers as text, first as a stream with
 * one request on each line, then one by one through answer. The stream test derives its bad
 * requests from one good request, which it sends last to show that errors do not stop the run. The
 * video test changes just the machine name between its requests, to show how the bonus depends on
 * it.
 */
#include "math/pay_command.hpp"

#include <sstream>

#include <gmock/gmock.h>

#include "platform/disk_files.hpp"

namespace slots::math {
namespace {

// The second line reads the top row, 7,3,5,5,5, and wins on reels 2 to 5. The third would read
// five 9s, but amountOfLines leaves it out, so a reply that pays it is wrong.
const Json REQUEST = *Json::parse(R"({"machine": "classic", "grid": [[7,3,5,5,5], [2,10,10,8,9], [9,9,9,9,9]],
    "lines": [[2,2,2,2,2], [1,1,1,1,1], [3,3,3,3,3]], "amountOfLines": 2})");
// Parsed here and dumped for the comparison, so the line breaks of this literal do not matter.
const Json REPLY =
    *Json::parse(R"({"totalPayout": 50, "scatterSymbols": 2, "bonusSymbols": 1, "jackpot": false,
    "payouts": [{"number": 2, "symbol": 5, "payout": 50, "elements": [2,3,4,5]}]})");

TEST(PayCommand, AnswersEveryLineAndGoesOnAfterBadOnes) {
    const std::vector<std::pair<const char*, const char*>> faults{
        {"machine", R"("../classic")"},
        {"amountOfLines", "0"},
        {"amountOfLines", "4"},
        {"lines", "[[1,1,1,1,4]]"},
        {"lines", "[]"},
        {"grid", "[[1,1,1,1,1]]"},
        {"grid", "[[1,1,1,1,11],[1,1,1,1,1],[1,1,1,1,1]]"},
        {"grid", "null"}};
    std::stringstream in;
    in << "no JSON\n";
    // Each fault replaces one key in a copy, so the rest of the request stays valid and the error
    // can come from that key alone.
    for (const auto& [key, value] : faults) in << Json(REQUEST).set(key, *Json::parse(value)).dump() << '\n';
    in << REQUEST.dump();

    std::stringstream out;
    PayCommand(platform::defaultResourceFolder() / "data").run(in, out);
    std::string line;
    // There is one error more than there are faults, because the line without JSON comes first: 0
    // is that line, and 1 is the first fault.
    for (std::size_t bad = 0; bad <= faults.size(); ++bad) {
        std::getline(out, line);
        EXPECT_THAT(line, testing::StartsWith(R"({"error":)")) << bad;
    }
    std::getline(out, line);
    EXPECT_EQ(line, REPLY.dump());
}

TEST(PayCommand, AVideoMachineAddsItsWildsAndItsBonus) {
    const PayCommand command(platform::defaultResourceFolder() / "data");
    Json request = *Json::parse(R"({"machine": "vastmire", "grid": [[1,6,2,3,4], [5,5,10,2,1], [2,3,4,6,7]],
        "lines": [[2,2,2,2,2]], "amountOfLines": 1, "wildMultiplier": 3, "freeSpin": true,
        "specialElement": 6, "wheelPrize": 15})");
    // The total of 15 is 5 for the line, 5 for the special symbol and 5 for the bonus. The special
    // symbol lists its elements by reel, with 0 where it is absent: the 6s lie on reels 2 and 4.
    EXPECT_EQ(command.answer(request.dump()).dump(),
              Json::parse(R"({"totalPayout": 15, "scatterSymbols": 1, "bonusSymbols": 0, "jackpot": false,
        "payouts": [{"number": 1, "symbol": 5, "payout": 5, "elements": [1,2,3], "wildUsed": true},
                    {"number": 1, "symbol": 6, "payout": 5, "elements": [0,2,0,4,0]}], "bonusPayout": 5})")
                  ->dump());

    // The same grid now yields the wheelPrize of 15 as its bonus.
    request.set("machine", "black_dragon");
    EXPECT_THAT(command.answer(request.dump()).dump(), testing::EndsWith(R"("bonusPayout":15})"));
    request.set("machine", "asia");
    EXPECT_EQ(command.answer(request.dump()).find("bonusPayout"), nullptr);
}

}  // namespace
}  // namespace slots::math
