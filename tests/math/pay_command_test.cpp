#include "math/pay_command.hpp"

#include <sstream>

#include <gmock/gmock.h>

#include "platform/disk_files.hpp"

namespace slots::math {
namespace {

const Json REQUEST = *Json::parse(R"({"machine": "classic", "grid": [[7,3,5,5,5], [2,10,10,8,9], [9,9,9,9,9]],
    "lines": [[2,2,2,2,2], [1,1,1,1,1], [3,3,3,3,3]], "amountOfLines": 2})");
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
    for (const auto& [key, value] : faults) in << Json(REQUEST).set(key, *Json::parse(value)).dump() << '\n';
    in << REQUEST.dump();

    std::stringstream out;
    PayCommand(platform::defaultResourceFolder() / "data").run(in, out);
    std::string line;
    for (std::size_t bad = 0; bad <= faults.size(); ++bad) {
        std::getline(out, line);
        EXPECT_THAT(line, testing::StartsWith(R"({"error":)")) << bad;
    }
    std::getline(out, line);
    EXPECT_EQ(line, REPLY.dump());
}

}  // namespace
}  // namespace slots::math
