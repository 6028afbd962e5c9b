/*
 * Turns amounts into text with thousands separators. Both `formatNum` overloads work out bare
 * digits, and `compose` adds the separators, prefix, sign and mask. The one for doubles passes
 * through `Credits`, so huge amounts saturate, while the one for credits appends zeros as decimals
 * and never uses a double.
 */
#include "base/format_num.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace slots {
namespace {

std::string withSeparators(std::string digits) {
    // Working from the right keeps the places still to come unshifted: "1234567" gets a comma at 4
    // and then at 1.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
    return digits;
}

std::string digitsOf(Credits amount) {
    const std::string text = std::to_string(amount.value());
    return amount < 0 ? text.substr(1) : text;
}

/// `fraction` holds exactly the style's number of decimals.
std::string compose(bool negative, const std::string& whole, const std::string& fraction,
                    const NumberStyle& style) {
    std::string text = std::string(style.prefix) + withSeparators(whole);
    if (!fraction.empty()) text += "." + fraction;
    if (negative) {
        if (style.negativePrefix == "()") {
            text = "(" + text + ")";
        } else if (fraction.empty() && whole == "0") {
            text = whole;
        } else {
            text.insert(0, style.negativePrefix);
        }
    }
    if (text.size() < style.mask.size())
        text.insert(0, style.mask.substr(0, style.mask.size() - text.size()));
    return text;
}

std::size_t decimalsOf(const NumberStyle& style) {
    return static_cast<std::size_t>(std::max(style.decimals, 0));
}

}  // namespace

std::string formatNum(double amount, const NumberStyle& style) {
    // Rounding once, in units of the last decimal, carries 0.999 over into "1.00". The size is rounded, so
    // that -2.5 becomes "-3" as 2.5 becomes "3".
    const std::size_t decimals = decimalsOf(style);
    std::string digits =
        digitsOf(Credits::rounded(std::floor(std::abs(amount) * std::pow(10.0, decimals) + 0.5)));
    // Leaves at least one digit before the point: 0.05 with two decimals arrives as "5", becomes
    // "005" and is split into "0" and "05".
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    const std::size_t point = digits.size() - decimals;
    return compose(amount < 0, digits.substr(0, point), digits.substr(point), style);
}

std::string formatNum(Credits amount, const NumberStyle& style) {
    return compose(amount < 0, digitsOf(amount), std::string(decimalsOf(style), '0'), style);
}

}  // namespace slots
