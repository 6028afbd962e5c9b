#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "content/application_data.hpp"
#include "content/edition.hpp"
#include "platform/headless/headless_platform.hpp"
#include "services/app.hpp"
#include "services/player/user_record.hpp"
#include "services/shared_state.hpp"
#include "stage/stage.hpp"

namespace slots::fuzz {

/// The fuzzer's bytes as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The app's core on a headless device, with only the services that keep the player's files, for all the
/// inputs of a run: each input makes the service that it reads with. Every input starts from empty
/// documents and an empty keychain.
class FuzzGame {
public:
    FuzzGame();
    ~FuzzGame();

    App& app() { return app_; }
    platform::HeadlessPlatform& device() { return device_; }

    /// Removes every document and keychain entry.
    void forget();
    /// Saved to the record file and the keychain mirror: a player no new one could be.
    UserRecord saveVeteran();
    /// The keychain's entry under `key`, in the service that the edition uses.
    std::string& keychainEntry(const std::string& key);
    /// Stops the run with a message, as libFuzzer reports a crash.
    [[noreturn]] static void fail(std::string_view what, std::string_view input);

private:
    platform::HeadlessPlatform device_;
    const Edition edition_;
    const ApplicationData appData_;
    Random random_{1};
    SharedState shared_{appData_};
    stage::Stage stage_;
    App app_;
};

}  // namespace slots::fuzz
