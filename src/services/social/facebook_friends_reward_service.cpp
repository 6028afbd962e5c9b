/*
 * Compares the friend list that the social network returns with the stored invited friends, and
 * keeps the unrewarded matches in `pending_`. A query fills that set and tells the listener; the
 * bonus is priced from it, and marking the bonus as received writes the flags to the store and
 * empties the set. Pricing changes nothing, so the price has to be read before the marking:
 * afterwards it comes to zero.
 */
#include "services/social/facebook_friends_reward_service.hpp"

#include "content/application_data.hpp"
#include "platform/json_reader.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/shared_state.hpp"
#include "services/social/facebook_friends_service.hpp"
#include "services/social/facebook_service.hpp"

namespace slots {

void FacebookFriendsRewardService::runFacebookQueryToSeeNewFriendInstalls() {
    const auto query = [this] {
        app_.loggingService->print(
            "FACEBOOK_FRIENDS_REWARD_SERVICE: Running query to check for new friend installs!");
        app_.platform.socialNetwork.request("me/friends", "GET");
    };
    const auto onEvent = [this](const platform::SocialEvent& event) {
        // The listener hears login events too, so only a successful reply to a request is parsed.
        if (event.type == platform::SocialEvent::Type::request && !event.isError)
            findInstalls(event.response);
    };
    app_.facebookService->makeRequest(query, onEvent, {"user_friends"});
}

void FacebookFriendsRewardService::findInstalls(const std::string& response) {
    std::set<std::string> players;
    try {
        for (const JsonReader& player : JsonReader::fromText(response, "friends")["data"].items()) {
            const JsonReader id = player["id"];
            // An id may come as text or as a number. Both end as text, so 123 and "123" match the
            // same stored uid.
            players.insert(id.json().getIf<std::string>() ? id.as<std::string>()
                                                          : std::to_string(id.as<std::int64_t>()));
        }
    } catch (const DataError& error) {
        return app_.loggingService->print("FACEBOOK_FRIENDS_REWARD_SERVICE: Catched error: {}", error.what());
    }
    std::set<std::string> found;
    for (const auto& [uid, rewarded] : app_.facebookFriendsService->getInvitedFriends())
        if (!rewarded && players.contains(uid)) found.insert(uid);
    // A query without matches leaves an earlier `pending_` as it was and does not call the
    // listener.
    if (found.empty()) return;
    pending_ = std::move(found);
    if (listener_) listener_();
}

InstallBonus FacebookFriendsRewardService::getBonusForNewFriendInstalls() {
    InstallBonus bonus;
    for (const auto& [uid, rewarded] : app_.facebookFriendsService->getInvitedFriends()) {
        // The stored flag is checked again here: of three pending friends with one flagged since
        // the query, two are paid.
        if (rewarded || !pending_.contains(uid)) continue;
        ++bonus.newFriendInstalls;
        bonus.totalReward += app_.shared.appData.facebook.bonusForFriendInstall;
    }
    return bonus;
}

void FacebookFriendsRewardService::setAlreadyReceivedBonusForNewInstall() {
    if (pending_.empty()) return;
    auto friends = app_.facebookFriendsService->getInvitedFriends();
    // A flag only turns from false to true here, so friends outside `pending_` keep theirs.
    for (auto& [uid, rewarded] : friends) rewarded = rewarded || pending_.contains(uid);
    app_.facebookFriendsService->saveInvitedFriends(friends);
    pending_.clear();
}

}  // namespace slots
