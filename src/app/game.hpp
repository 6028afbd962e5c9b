#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/edition.hpp"
#include "platform/input.hpp"
#include "platform/system_event.hpp"
#include "services/app.hpp"

namespace slots {

struct GameOptions {
    std::filesystem::path dataFolder;
    Edition edition;                      ///< from `loadEdition`, with the settings applied
    std::optional<std::uint64_t> seed{};  ///< by default the clock's seconds
};

/// One run of the app on a platform, which outlives it. Its driver sends `applicationStart` and then steps it
/// 60 times a second; the first event or step enters the start-up scene.
class Game {
public:
    Game(platform::Platform& platform, GameOptions options);
    ~Game();

    void step();
    void draw();
    void touch(const platform::TouchInput& input);
    void key(const platform::KeyInput& input);
    void systemEvent(platform::SystemEvent event);

    App& app();
    /// Those since launch. The player is told only of the first, until the app is reloaded.
    const std::vector<std::string>& unhandledErrors() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace slots
