#pragma once

#include <filesystem>

#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/game_network.hpp"
#include "platform/social_network.hpp"

namespace slots::platform {

/// A social network of three sample friends, two of whom play the game. Nothing leaves the device. Like a
/// real kit it asks for a login only once: `file` exists from then until the logout.
class LocalSocialNetwork : public SocialNetwork {
public:
    LocalSocialNetwork(std::filesystem::path file, const Clock& clock, Dialogs& dialogs, CallQueue& calls)
        : file_(std::move(file)), clock_(clock), dialogs_(dialogs), calls_(calls) {}

    void login(const std::vector<std::string>& permissions, Listener listener) override;
    void logout() override;
    void request(const std::string& path, const std::string& method) override;
    void showDialog(const std::string& name, const Json& parameters) override;
    void publishInstall(const std::string& /*appId*/) override {}

    void report(SocialEvent event);

protected:
    Listener listener_;

private:
    void reportLogin();

    std::filesystem::path file_;
    const Clock& clock_;
    Dialogs& dialogs_;
    CallQueue& calls_;
};

/// Leaderboards in a local file: the player's best scores among a few sample rivals.
class LocalGameNetwork : public GameNetwork {
public:
    LocalGameNetwork(std::filesystem::path file, Dialogs& dialogs, CallQueue& calls)
        : file_(std::move(file)), dialogs_(dialogs), calls_(calls) {}

    void init(const std::string& /*provider*/, OnResult onResult) override {
        login(false, std::move(onResult));
    }
    void login(bool userInitiated, OnResult onResult) override;
    void setHighScore(const std::string& category, std::int64_t value) override;
    void showLeaderboards(Callback onDismissed) override;

    /// The best score by category.
    Json scores() const;

protected:
    void answer(OnResult onResult, bool succeeded);

private:
    std::filesystem::path file_;
    Dialogs& dialogs_;
    CallQueue& calls_;
};

}  // namespace slots::platform
