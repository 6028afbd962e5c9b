#pragma once

#include <functional>

#include "services/player/user_record.hpp"

namespace slots {

class UserService;
struct ApplicationData;

/// The one way to the player's record.
class UserFacadeService {
public:
    /// `sharedUser` is the copy that the screens show.
    UserFacadeService(UserService& userService, const ApplicationData& appData, UserRecord& sharedUser);

    /// Reads the record afresh, applies `change`, saves, and refreshes the shared copy, which it returns.
    /// Prefer this to `saveUser`: it cannot write back a stale balance. `change` must not save on its own.
    const UserRecord& update(const std::function<void(UserRecord&)>& change);
    /// `update` that adds to the balance.
    const UserRecord& addCredits(Credits amount);
    /// Reads the record afresh into the shared copy.
    const UserRecord& refresh();

    /// A fresh copy from the stores, with its derived fields. Leaves the shared copy alone.
    UserRecord getUser();
    /// Writes the whole record. Leaves the shared copy alone.
    void saveUser(UserRecord user);

private:
    UserRecord completed(UserRecord user) const;

    UserService& userService_;
    const ApplicationData& appData_;
    UserRecord& sharedUser_;
    bool updating_ = false;
};

/// Sets the derived fields from the record's experience and status points.
void enrich(UserRecord& user, const ApplicationData& appData);

}  // namespace slots
