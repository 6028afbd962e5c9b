#pragma once

#include <string_view>

namespace slots::platform {

class Console {
public:
    virtual ~Console() = default;

    /// `line` has no line break at its end.
    virtual void print(std::string_view line) = 0;
};

}  // namespace slots::platform
