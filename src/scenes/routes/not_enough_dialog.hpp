#pragma once

#include "base/call_queue.hpp"
#include "stage/route.hpp"

namespace slots {

/// The dialog calls one of these, and never hides itself.
struct NotEnoughDialogParams {
    Callback rebuyBtnListener{};
    Callback keepPlayingBtnListener{};
    Callback closeBtnListener{};
};

inline constexpr stage::Route<NotEnoughDialogParams> NOT_ENOUGH_DIALOG{"scenes.popups.notEnoughDialog"};

}  // namespace slots
