/*
 * Maps a touch phase to a fixed lower-case word; a value outside the four cases also comes out as
 * "cancelled".
 */
#pragma once

#include <string_view>

#include "stage/touch.hpp"

namespace slots {

/// For the log.
constexpr std::string_view phaseName(stage::TouchPhase phase) {
    switch (phase) {
        case stage::TouchPhase::began: return "began";
        case stage::TouchPhase::moved: return "moved";
        case stage::TouchPhase::ended: return "ended";
        case stage::TouchPhase::cancelled: break;
    }
    return "cancelled";
}

}  // namespace slots
