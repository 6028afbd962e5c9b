// The keychain mirror as the fuzzer makes it, with no record file: the first byte chooses whether the rest
// is the keychain's text as it stands or the scrambled record that the mirror's list of numbers carries.
// Whatever is read must come back the same after it is saved.

#include "content/build_constants.hpp"
#include "content/edition.hpp"
#include "fuzz_game.hpp"
#include "services/app.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/user_service.hpp"

namespace slots::fuzz {
namespace {

UserService userService(App& app) {
    return {app.platform.files, *app.keychainService, app.platform.clock,
            app.edition,        app.random,           *app.loggingService};
}

std::string asNumberList(std::string_view bytes) {
    std::string list = "[";
    for (const char byte : bytes) {
        if (list.size() > 1) list += ',';
        list += std::to_string(static_cast<unsigned char>(byte));
    }
    return list + "]";
}

}  // namespace
}  // namespace slots::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace slots;
    using namespace slots::fuzz;
    static FuzzGame game;
    if (size == 0) return 0;
    const std::string_view input = textOf(data + 1, size - 1);
    game.forget();
    game.keychainEntry("data") = data[0] % 2 == 0 ? std::string(input) : asNumberList(input);

    UserService users = userService(game.app());
    UserRecord user = users.get();
    users.save(user);
    if (userService(game.app()).get() != user) FuzzGame::fail("A saved record reads back otherwise", input);
    return 0;
}
