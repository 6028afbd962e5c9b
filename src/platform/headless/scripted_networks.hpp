#pragma once

#include <deque>

#include "platform/local_networks.hpp"

namespace slots::platform {

/// The local social network, whose reports a script can replace.
class ScriptedSocialNetwork : public LocalSocialNetwork {
public:
    using LocalSocialNetwork::LocalSocialNetwork;

    /// Each takes the place of one login, request or dialog; an empty one stays silent.
    std::deque<std::optional<SocialEvent>> nextReports;
    std::vector<Json> dialogParameters;
    int publishedInstalls = 0;

    void login(const std::vector<std::string>& permissions, Listener listener) override {
        listener_ = listener;
        if (!playScript()) LocalSocialNetwork::login(permissions, std::move(listener));
    }
    void request(const std::string& path, const std::string& method) override {
        if (!playScript()) LocalSocialNetwork::request(path, method);
    }
    void showDialog(const std::string& name, const Json& parameters) override {
        dialogParameters.push_back(parameters);
        if (!playScript()) LocalSocialNetwork::showDialog(name, parameters);
    }
    void publishInstall(const std::string& /*appId*/) override { ++publishedInstalls; }
    void relaunch() { listener_ = nullptr; }

private:
    bool playScript() {
        if (nextReports.empty()) return false;
        if (nextReports.front()) report(*nextReports.front());
        nextReports.pop_front();
        return true;
    }
};

class ScriptedGameNetwork : public LocalGameNetwork {
public:
    using LocalGameNetwork::LocalGameNetwork;

    /// Empty: no answer comes.
    std::optional<bool> loginSucceeds = true;

    void login(bool /*userInitiated*/, OnResult onResult) override {
        if (loginSucceeds) answer(std::move(onResult), *loginSucceeds);
    }
};

}  // namespace slots::platform
