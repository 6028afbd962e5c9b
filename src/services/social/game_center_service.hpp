#pragma once

#include "base/credits.hpp"
#include "stage/scope.hpp"

namespace slots {

struct App;

/// The login to the platform's game network, and the two leaderboards there.
class GameCenterService {
public:
    explicit GameCenterService(App& app);

    /// Sets `loggedIntoGameCenter` when the network answers. Does nothing in a build without leaderboards.
    void logIn();
    /// Those of the shared record, while logged in.
    void submitScores();
    void submitBalance(Credits balance);
    void submitExperience(Credits experience);

private:
    void setLoggedIn(bool loggedIn);

    App& app_;
    stage::Scope scope_;
};

}  // namespace slots
