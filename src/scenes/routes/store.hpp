#pragma once

#include <optional>

#include "base/call_queue.hpp"
#include "services/shared_state.hpp"
#include "stage/route.hpp"

namespace slots {

struct StoreParams {
    Callback onCloseFunction{};
    /// Called once a purchase has been credited and saved.
    Callback onSomethingBoughtFunction{};
    std::optional<StorePage> page{};  ///< by default the one that the player saw last
};

inline constexpr stage::Route<StoreParams> STORE_OVERLAY{"scenes.popups.store"};

}  // namespace slots
