#pragma once

#include <string>

#include "base/credits.hpp"

namespace slots {

/// How a counter writes a number. By default with thousands separators: "1,234,567".
class Formatter {
public:
    constexpr Formatter() = default;
    constexpr Formatter(int delimeterEveryXChars, char delimeterChar)
        : delimeterEveryXChars_(delimeterEveryXChars), delimeterChar_(delimeterChar) {}

    /// Digits only.
    static constexpr Formatter none() { return {0, ' '}; }
    /// For hundredths of a percent: 5012 is "50.12%".
    static constexpr Formatter newExperienceFormatter() {
        Formatter formatter;
        formatter.isPercentage_ = true;
        return formatter;
    }

    std::string format(Credits value) const;

private:
    int delimeterEveryXChars_ = 3;
    char delimeterChar_ = ',';
    bool isPercentage_ = false;
};

}  // namespace slots
