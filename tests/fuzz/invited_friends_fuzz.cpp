// The invited friends as the fuzzer makes them. The first byte chooses the store, the file or the keychain,
// and whether the digest beside them fits, so that most inputs get past the digest to the list. A list that
// is read must come back the same after it is saved; one whose digest does not fit must be dropped.

#include <algorithm>

#include "content/build_constants.hpp"
#include "fuzz_game.hpp"
#include "platform/digest.hpp"
#include "services/app.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/scramble.hpp"
#include "services/social/facebook_friends_service.hpp"

namespace {

bool sameFriends(const std::vector<slots::InvitedFriend>& one,
                 const std::vector<slots::InvitedFriend>& other) {
    return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
        return a.uid == b.uid && a.alreadyReceivedBonusForInstall == b.alreadyReceivedBonusForInstall;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace slots;
    using namespace slots::fuzz;
    static FuzzGame game;
    if (size == 0) return 0;
    const std::string_view input = textOf(data + 1, size - 1);
    const bool inKeychain = (data[0] & 1) != 0;
    const bool digestFits = (data[0] & 2) == 0;
    App& app = game.app();
    const int shift = app.constants.STORE_SHIFT;
    game.forget();

    std::string stored(input);
    if (inKeychain) {
        // The keychain holds the list itself; its digest is of the list as the file would hold it.
        const std::optional<Json> list = Json::parse(unscramble(input, shift));
        if (!list) return 0;
        app.keychainService->saveDataToDevice(*list, "fbbb");
        stored = scramble(list->dump(), shift);
    } else {
        game.device().files.write({.path = "fbbb"}, stored);
    }
    const std::string digest = platform::sha512(stored + app.constants.FRIENDS_DIGEST_SUFFIX);
    const std::string kept = digestFits ? digest : digest.substr(1);
    if (inKeychain) {
        app.keychainService->saveRawStringToDevice(kept, "fbbb2");
    } else {
        game.device().files.write({.path = "fbbb2"}, kept);
    }

    FacebookFriendsService friends(app);
    const std::vector<InvitedFriend> read = friends.getInvitedFriends();
    if (!digestFits && !read.empty()) FuzzGame::fail("A list whose digest does not fit was read", input);
    friends.saveInvitedFriends(read);
    if (!sameFriends(FacebookFriendsService(app).getInvitedFriends(), read))
        FuzzGame::fail("A saved list of friends reads back otherwise", input);
    return 0;
}
