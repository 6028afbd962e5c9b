// The special-offer file as the fuzzer makes it, beside a whole record of a running offer in the keychain.
// The phase found must be one that the cycle has, and a file that holds no whole offer must not start a new
// one while the keychain's is still running.

#include <limits>

#include "content/build_constants.hpp"
#include "fuzz_game.hpp"
#include "platform/json.hpp"
#include "services/app.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/scramble.hpp"
#include "services/store/special_offer_service.hpp"

namespace slots::fuzz {
namespace {

constexpr std::int64_t OFFER_MS = 1'199'000;
constexpr std::int64_t PAUSE_MS = 7'200'000;
constexpr std::int64_t KEPT_START = 1'800'000'000'000;
constexpr std::int64_t NOW = KEPT_START + 600'000;

Json offerRecord(std::int64_t start) {
    return Json::Object{{"offerStartTime", start}, {"offerExpirationTime", start + OFFER_MS}};
}

/// Whether the file holds an offer as the game writes one: both times, an offer's length apart.
bool holdsWholeOffer(std::string_view bytes, int shift) {
    const std::optional<Json> record = Json::parse(unscramble(bytes, shift));
    if (!record) return false;
    const Json* start = record->find("offerStartTime");
    const Json* end = record->find("offerExpirationTime");
    const auto* startTime = start ? start->getIf<std::int64_t>() : nullptr;
    const auto* endTime = end ? end->getIf<std::int64_t>() : nullptr;
    return startTime && endTime && *startTime >= 0 &&
           *startTime <= std::numeric_limits<std::int64_t>::max() - OFFER_MS &&
           *endTime == *startTime + OFFER_MS;
}

}  // namespace
}  // namespace slots::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace slots;
    using namespace slots::fuzz;
    static FuzzGame game;
    const std::string_view input = textOf(data, size);
    App& app = game.app();
    game.forget();
    game.saveVeteran();
    app.keychainService->saveDataToDevice(offerRecord(KEPT_START), "sos");
    game.device().files.write({.path = "sos"}, input);

    const std::int64_t seconds = SpecialOfferService(app).getOfferTiming(NOW);
    if (seconds < 0 || seconds * 1000 > OFFER_MS + PAUSE_MS)
        FuzzGame::fail("A phase longer than the cycle", input);
    if (!holdsWholeOffer(input, app.constants.STORE_SHIFT) && seconds * 1000 != OFFER_MS - (NOW - KEPT_START))
        FuzzGame::fail("A damaged offer file ended the offer that the keychain keeps", input);
    return 0;
}
