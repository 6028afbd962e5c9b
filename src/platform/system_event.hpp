/*
 * Maps each application event to a text equal to its enumerator's name, usable in constant
 * expressions.
 */
#pragma once

#include <string_view>

namespace slots::platform {

enum class SystemEvent { applicationStart, applicationSuspend, applicationResume, applicationExit };

constexpr std::string_view nameOf(SystemEvent event) {
    switch (event) {
        case SystemEvent::applicationStart: return "applicationStart";
        case SystemEvent::applicationSuspend: return "applicationSuspend";
        case SystemEvent::applicationResume: return "applicationResume";
        case SystemEvent::applicationExit: return "applicationExit";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

}  // namespace slots::platform
