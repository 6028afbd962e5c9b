/*
 * Checks that JSON survives a round trip, that broken text is refused, and that the reader's
 * errors name the file and the path of the key.
 */
#include <gmock/gmock.h>

#include "platform/json_reader.hpp"

namespace slots {
namespace {

TEST(Json, KeepsKeyOrderAndLargeWholeNumbers) {
    // The number is 2^53 + 1, which a double cannot hold. The keys are out of alphabetical order,
    // so sorting would show.
    const std::string text = R"({"z":9007199254740993,"a":[1.5,"ж",true,null],"m":{}})";
    EXPECT_EQ(Json::parse(text)->dump(), text);
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
    // The last text is well formed but 100000 levels deep, and must be refused before recursion
    // exhausts the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("\"\xff\""),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(Json::parse(text));
    }
}

TEST(JsonReader, NamesTheFileAndTheKeyOfInvalidData) {
    const auto root = JsonReader::fromText(R"({"bets":{"list":[1,2.5]},"top":1e24})", "a.json");
    const auto failsWith = [](const char* message) { return testing::ThrowsMessage<DataError>(message); };
    EXPECT_THAT([&] { root["bets"].get<std::vector<int>>("list"); },
                failsWith("a.json: bets.list[2] must be a whole number"));
    EXPECT_THAT([&] { root["bets"]["size"]; }, failsWith("a.json: bets.size is missing"));
    EXPECT_THAT([&] { root.allowOnly({"bets"}); }, failsWith("a.json: top is not a known key"));
    EXPECT_THAT([&] { root.get<int>("top"); }, failsWith("a.json: top is out of range"));
    // The value that is out of range for an int is capped for Credits.
    EXPECT_EQ(root.get<Credits>("top"), Credits::max());
    EXPECT_EQ(root.get("absent", 3), 3);
}

}  // namespace
}  // namespace slots
