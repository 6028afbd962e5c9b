#pragma once

#include "platform/social_network.hpp"
#include "stage/scope.hpp"

namespace slots {

struct App;

/// The one door to the social network: logs in when a request needs it, and keeps the "connected" setting.
/// In a build without an app id every login fails.
class FacebookService {
public:
    using Listener = platform::SocialNetwork::Listener;
    using Permissions = std::vector<std::string>;

    explicit FacebookService(App& app);

    /// Runs `request` once logged in. `callback` hears every event of the kit until another takes its place.
    void makeRequest(Callback request, Listener callback,
                     const Permissions& permissions = {"public_profile", "user_friends"});
    bool sessionValid() const;
    bool isConnected();
    void setConnected(bool connected);
    /// `onDone` also runs when the login fails, but not for a player who is connected already.
    void connect(Callback onDone);
    void disconnect(Listener callback = {});
    void publishInstall();

private:
    void onEvent(const platform::SocialEvent& event, const Permissions& asked);
    void endLogin();

    App& app_;
    stage::Scope scope_;
    Permissions currentPermissions_;
    bool loggedIn_ = false;
    /// A login without one holds for the whole run.
    std::optional<std::int64_t> expirationDate_;
    Callback functionToCallAfterLogin_;
    Listener callbackFunction_;
};

}  // namespace slots
