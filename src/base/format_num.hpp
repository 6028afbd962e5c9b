#pragma once

#include <string>
#include <string_view>

#include "base/credits.hpp"

namespace slots {

struct NumberStyle {
    /// A shorter result is filled on the left with the leading characters of this.
    std::string_view mask{};
    int decimals = 0;
    std::string_view prefix{};
    /// "()" encloses a negative amount instead.
    std::string_view negativePrefix = "-";
};

/// With thousands separators: "1,234,567.89".
std::string formatNum(double amount, const NumberStyle& style = {});
/// Exact however large.
std::string formatNum(Credits amount, const NumberStyle& style = {});
template <std::signed_integral Whole>
std::string formatNum(Whole amount, const NumberStyle& style = {}) {
    return formatNum(Credits{amount}, style);
}

}  // namespace slots
