#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/credits.hpp"
#include "base/time.hpp"
#include "stage/route.hpp"

namespace slots {

struct MachineParams;

struct FreeSpinsOverlayParams {
    std::shared_ptr<const MachineParams> machine{};
    /// Called once, with the time that the overlay takes to slide away.
    std::function<void(Millis)> functionToCallOnExit{};
    /// For the end overlay: what the run won. Credited already.
    Credits amountWon{};
    /// For the start overlays of the book machines.
    std::optional<int> chosenElement{};
};

inline constexpr Millis FREE_SPINS_OVERLAY_HIDE_TIME = 700ms;

inline constexpr stage::Route<FreeSpinsOverlayParams> FREE_SPINS_START_OVERLAY{
    "scenes.ombrel.popups.freeSpinsStart"};
inline constexpr stage::Route<FreeSpinsOverlayParams> FREE_SPINS_END_OVERLAY{
    "scenes.ombrel.popups.freeSpinsEnd"};

}  // namespace slots
