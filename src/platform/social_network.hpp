#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json.hpp"

namespace slots::platform {

/// Events are logged, so none carries a token.
struct SocialEvent {
    enum class Type { session, request, dialog };

    Type type = Type::session;
    std::string phase{};                       ///< of a session event: "login", or why there is none
    std::optional<std::int64_t> expiration{};  ///< seconds since the epoch
    bool isError = false;
    std::string response{};

    bool isLogin() const { return type == Type::session && phase == "login"; }
};

/// The social network's kit. Each call but `publishInstall` reports once, on a later frame, to the listener
/// of the latest login.
class SocialNetwork {
public:
    using Listener = std::function<void(const SocialEvent&)>;

    virtual ~SocialNetwork() = default;

    virtual void login(const std::vector<std::string>& permissions, Listener listener) = 0;
    virtual void logout() = 0;
    virtual void request(const std::string& path, const std::string& method) = 0;
    /// "requests" or "feed".
    virtual void showDialog(const std::string& name, const Json& parameters) = 0;
    virtual void publishInstall(const std::string& appId) = 0;
};

}  // namespace slots::platform
