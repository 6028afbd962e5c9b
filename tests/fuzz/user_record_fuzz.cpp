// The record file as the fuzzer makes it, beside a whole keychain mirror. A file that is not read as a
// record must be set aside and the player come back from the mirror; whatever is read must come back the
// same after it is saved.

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

}  // namespace
}  // namespace slots::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace slots;
    using namespace slots::fuzz;
    static FuzzGame game;
    const std::string_view input = textOf(data, size);
    game.forget();
    const UserRecord veteran = game.saveVeteran();
    game.device().files.write({.path = "analytics"}, input);

    UserService users = userService(game.app());
    UserRecord user = users.get();
    const bool setAside = game.device().files.isFile({.path = "analytics.unreadable"});
    const bool fromMirror = user.balance == veteran.balance && user.totalSpins == veteran.totalSpins &&
                            user.luckySpin == veteran.luckySpin;
    if (setAside && !fromMirror)
        FuzzGame::fail("An unreadable record file lost the player in the mirror", input);

    users.save(user);
    if (userService(game.app()).get() != user) FuzzGame::fail("A saved record reads back otherwise", input);
    return 0;
}
