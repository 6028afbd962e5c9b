/*
 * Runs each change to the player's record as one cycle: read from UserService, fill in the derived
 * fields, apply the change, save, derive again, and publish the result to the shared copy. A flag
 * raised during that cycle makes any other save through the facade throw.
 */
#include "services/player/user_facade_service.hpp"

#include <algorithm>
#include <stdexcept>

#include "content/application_data.hpp"
#include "services/player/user_service.hpp"

namespace slots {
namespace {

// Lowers the flag even when the change or the save throws; otherwise every later save would be
// refused. It cannot be copied, since the copy's destructor would lower the flag too early.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

// Example: the outer update reads a balance of 100, a nested one saves 150, and the outer one then
// saves its own 100 plus 10, losing the 50.
void refuseNestedSave(bool updating) {
    if (updating)
        throw std::logic_error("Tried to save the user during an update, which would undo that save");
}

}  // namespace

UserFacadeService::UserFacadeService(UserService& userService, const ApplicationData& appData,
                                     UserRecord& sharedUser)
    : userService_(userService), appData_(appData), sharedUser_(sharedUser) {}

const UserRecord& UserFacadeService::update(const std::function<void(UserRecord&)>& change) {
    refuseNestedSave(updating_);
    const RaisedFlag updating(updating_);
    // The change works on a local copy, so if it or the save throws, the shared copy keeps its
    // former state.
    UserRecord user = getUser();
    change(user);
    userService_.save(user);
    return sharedUser_ = completed(std::move(user));
}

const UserRecord& UserFacadeService::addCredits(Credits amount) {
    return update([amount](UserRecord& user) { user.balance += amount; });
}

const UserRecord& UserFacadeService::refresh() {
    return sharedUser_ = getUser();
}

UserRecord UserFacadeService::getUser() {
    return completed(userService_.get());
}

void UserFacadeService::saveUser(UserRecord user) {
    refuseNestedSave(updating_);
    userService_.save(user);
}

UserRecord UserFacadeService::completed(UserRecord user) const {
    // The cap must come before enrich(), which looks up the level from the experience.
    user.experience = std::min(user.experience, appData_.maxXpLimit());
    enrich(user, appData_);
    return user;
}

void enrich(UserRecord& user, const ApplicationData& appData) {
    // The level comes first because the lines, bets and machines are looked up by it.
    user.level = appData.getLevelForExperience(user.experience);
    user.maxLines = appData.getMaxLinesForLevel(user.level);
    user.bets = appData.getBetsForLevel(user.level);
    user.machines = appData.getMachinesAvailableForLevel(user.level);
    user.status = getStatusForPoints(appData.statusPointsNeededForStatus, user.statusPoints);
}

}  // namespace slots
