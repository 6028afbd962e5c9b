// The time service's reply as the fuzzer makes it. Every reply must give one answer, and a time only when
// it lies in a calendar: from 1970 to the end of the year 9999.

#include "fuzz_game.hpp"
#include "services/app.hpp"
#include "services/time/get_time_service.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace slots;
    using namespace slots::fuzz;
    constexpr std::int64_t END_OF_YEAR_9999 = 253'402'300'800'000;
    static FuzzGame game;
    const std::string_view input = textOf(data, size);
    game.device().http.clearRules();
    // Kept, the requests would grow with every input, and libFuzzer would take that for a leak and stop
    // looking for real ones.
    game.device().http.requests.clear();
    game.device().http.respond("currenttime", {.status = 200, .body = std::string(input)});

    int answers = 0;
    ServerTime time;
    game.app().getTimeService->getCurrentTime([&](ServerTime answer) {
        ++answers;
        time = answer;
    });
    game.device().run();
    if (answers != 1) FuzzGame::fail("A reply of the time service gave no answer, or more than one", input);
    if (time && (*time < 0 || *time > END_OF_YEAR_9999))
        FuzzGame::fail("A time that no calendar holds", input);
    return 0;
}
