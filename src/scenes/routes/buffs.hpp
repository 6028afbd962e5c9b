#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/call_queue.hpp"
#include "rules/buffs.hpp"
#include "stage/route.hpp"

namespace slots {

struct MachineParams;

/// The selections in `UserUiState` have stock whenever the machine opens the overlay.
struct BuffsOverlayParams {
    std::shared_ptr<const MachineParams> machine{};
    /// Nothing clears the selection. The machine plays the sounds and writes `UserUiState`.
    std::function<void(std::optional<Charm>)> onCharmSelected{};
    std::function<void(std::optional<Boost>)> onBoostSelected{};
    Callback enteredOverlayBuffsScene{};
    /// When the overlay is destroyed.
    Callback exitedOverlayBuffsScene{};
    /// Whether the machine takes input; the buy-more button acts only then.
    std::function<bool()> isUserActionEnabled{};
    Callback onBuffsBuyMoreBtnRelease{};
};

inline constexpr stage::Route<BuffsOverlayParams> BUFFS_OVERLAY{"scenes.popups.buffs"};

}  // namespace slots
