/*
 * Writes a number either as a percentage or as digits grouped from the right.
 */
#include "widgets/formatter.hpp"

#include "base/format_num.hpp"

namespace slots {

std::string Formatter::format(Credits value) const {
    if (isPercentage_) return formatNum(value.toDouble() / 100, {.decimals = 2}) + "%";
    std::string text = std::to_string(value.value());
    if (delimeterEveryXChars_ <= 0) return text;
    // Keeps a separator from following the minus sign: "-123456" gets one at 4, and the loop stops
    // at 1, giving "-123,456".
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - delimeterEveryXChars_; at > firstDigit;
         at -= delimeterEveryXChars_) {
        text.insert(static_cast<std::size_t>(at), 1, delimeterChar_);
    }
    return text;
}

}  // namespace slots
