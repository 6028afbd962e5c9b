/*
 * Keeps the list of invited friends in two places, a scrambled file and a plain keychain entry,
 * each with the same digest. Reading prefers the file, falls back to the keychain and then writes
 * the file again; a list that fails its digest or cannot be parsed is removed and reads as empty.
 * Changes load the whole list, alter the copy and save it all, so a caller must start from a fresh
 * read or it overwrites what was saved in between.
 */
#include "services/social/facebook_friends_service.hpp"

#include <algorithm>

#include "content/build_constants.hpp"
#include "platform/device.hpp"
#include "platform/digest.hpp"
#include "platform/files.hpp"
#include "platform/json_reader.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/scramble.hpp"

namespace slots {

namespace {

// Both names serve as file names and as keychain keys.
constexpr auto LIST = "fbbb";
constexpr auto DIGEST = "fbbb2";
constexpr auto REWARDED = "alreadyReceivedBonusForInstall";

}  // namespace

// Covers the scrambled text plus the suffix of the build, so a change of the suffix or of the
// shift makes stored lists fail the check.
std::string FacebookFriendsService::digestOf(const std::string& scrambled) const {
    return platform::sha512(scrambled + app_.constants.FRIENDS_DIGEST_SUFFIX);
}

std::vector<InvitedFriend> FacebookFriendsService::getInvitedFriends() {
    const platform::Files& files = app_.platform.files;
    const KeychainService& keychain = *app_.keychainService;
    const int shift = app_.constants.STORE_SHIFT;
    const bool inFile = files.isFile({.path = LIST});
    // The keychain is asked only when there is no file, so a file that fails its check is not
    // replaced from the keychain.
    const bool onlyInKeychain = !inFile && keychain.checkForExistingData(LIST);
    app_.loggingService->print("FacebookFriendsService:getInvitedFriends {} {}", inFile || onlyInKeychain,
                               onlyInKeychain);
    if (!inFile && !onlyInKeychain) return {};
    app_.loggingService->print("FacebookFriendsService:getInvitedFriends data found in {}",
                               inFile ? "sandbox" : "keychain");
    std::vector<InvitedFriend> friends;
    try {
        // The keychain holds the list unscrambled, while the digest was taken over the scrambled
        // text. The list is therefore dumped and scrambled again, which matches only if `dump`
        // gives the same text as at the time of saving.
        const std::string text =
            inFile ? files.read({.path = LIST}).value_or("")
                   : scramble(keychain.loadDataFromDevice(LIST).value_or(Json()).dump(), shift);
        // A digest file that cannot be read gives an empty optional, which equals no string, so
        // the list is rejected just like an altered one.
        if (digestOf(text) !=
            (inFile ? files.read({.path = DIGEST}) : keychain.loadRawStringFromDevice(DIGEST)))
            throw DataError("The digest does not match");
        for (const JsonReader& entry : JsonReader::fromText(unscramble(text, shift), LIST).items())
            friends.push_back({entry.get<std::string>("uid"), entry.get<bool>(REWARDED)});
    } catch (const std::runtime_error&) {
        // One bad entry drops the whole list, and the caller gets the same empty result as for a
        // player who invited nobody.
        removeAllInvitedFriends();
        return {};
    }
    if (onlyInKeychain) saveInvitedFriends(friends);
    return friends;
}

void FacebookFriendsService::saveInvitedFriends(const std::vector<InvitedFriend>& friends) {
    Json::Array entries;
    for (const auto& [uid, rewarded] : friends)
        entries.push_back(Json().set("uid", uid).set(REWARDED, rewarded));
    const Json list(std::move(entries));
    const std::string text = scramble(list.dump(), app_.constants.STORE_SHIFT);
    // Taken from the very text that goes into the file; the keychain gets this digest too,
    // although its list is plain.
    const std::string digest = digestOf(text);
    app_.platform.files.write({.path = LIST}, text);
    app_.platform.files.write({.path = DIGEST}, digest);
    app_.keychainService->saveDataToDevice(list, LIST);
    app_.keychainService->saveRawStringToDevice(digest, DIGEST);
}

void FacebookFriendsService::handleSelectedInvitedFriendsUids(const std::vector<std::string>& uids) {
    auto friends = getInvitedFriends();
    // Each uid is looked up in the growing list, so one that occurs twice in `uids` is added once.
    // A friend already stored keeps the reward flag, and a new one starts without it.
    for (const std::string& uid : uids)
        if (std::ranges::count(friends, uid, &InvitedFriend::uid) == 0) friends.push_back({uid});
    saveInvitedFriends(friends);
}

bool FacebookFriendsService::areThereAnyFriendsThatMightGiveInstallReward() {
    // `all_of` is true for an empty list, so a player without invited friends gets false.
    return !std::ranges::all_of(getInvitedFriends(), &InvitedFriend::alreadyReceivedBonusForInstall);
}

// Counts the friends whose bonus is booked; an install that was found but not yet marked is left
// out.
int FacebookFriendsService::getTotalFriendInstalls() {
    return static_cast<int>(
        std::ranges::count_if(getInvitedFriends(), &InvitedFriend::alreadyReceivedBonusForInstall));
}

void FacebookFriendsService::removeAllInvitedFriends() {
    app_.loggingService->print("FacebookFriendsService:removeAllInvitedFriends");
    for (const char* name : {LIST, DIGEST}) {
        app_.platform.files.remove({.path = name});
        if (!app_.platform.device.isSimulator()) app_.keychainService->removeDataFromDevice(name);
    }
}

}  // namespace slots
