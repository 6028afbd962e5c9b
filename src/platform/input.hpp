#pragma once

#include <string>

#include "base/geometry.hpp"

namespace slots::platform {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchInput {
    int id = 0;  ///< tells fingers apart
    TouchPhase phase = TouchPhase::began;
    Point position;  ///< as fractions of the landscape screen: (0, 0) top left, (1, 1) bottom right
};

struct KeyInput {
    enum class Kind { text, backspace, submit };

    Kind kind = Kind::text;
    std::string text;  ///< UTF-8
};

}  // namespace slots::platform
