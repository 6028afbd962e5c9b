/*
 * A signed 64-bit amount whose operators answer an overflow with a limit. The limits are
 * symmetric: `max` is 2^63 - 1 and `min` is its negative. Each basic operator asks the compiler's
 * checked arithmetic whether the result fits, and the compound ones build on those.
 */
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>

namespace slots {

/// An amount of credits (or of experience, which is credits bet). Saturates instead of overflowing.
class Credits {
public:
    constexpr Credits() = default;
    template <std::signed_integral Whole>
    constexpr Credits(Whole amount) : amount_(amount) {}  // NOLINT(google-explicit-constructor)

    static constexpr Credits max() { return std::numeric_limits<std::int64_t>::max(); }
    static constexpr Credits min() { return -max().amount_; }
    /// The nearest whole amount; not-a-number gives 0.
    static Credits rounded(double amount);

    constexpr std::int64_t value() const { return amount_; }
    constexpr double toDouble() const { return static_cast<double>(amount_); }

    friend constexpr Credits operator+(Credits a, Credits b) {
        std::int64_t sum = 0;
        // A sum overflows only when both amounts have the same sign, so the sign of `b` alone
        // picks the limit: `max() + 1` gives `max()`.
        return __builtin_add_overflow(a.amount_, b.amount_, &sum) ? limit(b > 0) : sum;
    }
    friend constexpr Credits operator-(Credits a, Credits b) {
        std::int64_t difference = 0;
        return __builtin_sub_overflow(a.amount_, b.amount_, &difference) ? limit(b < 0) : difference;
    }
    friend constexpr Credits operator*(Credits a, Credits b) {
        std::int64_t product = 0;
        // Equal signs mean a product too large, and different signs one too small.
        return __builtin_mul_overflow(a.amount_, b.amount_, &product) ? limit((a < 0) == (b < 0)) : product;
    }
    // Going through the subtraction makes the negative of the smallest 64-bit value `max()`
    // instead of an overflow.
    constexpr Credits operator-() const { return Credits{} - *this; }
    constexpr Credits& operator+=(Credits other) { return *this = *this + other; }
    constexpr Credits& operator-=(Credits other) { return *this = *this - other; }
    constexpr Credits& operator*=(Credits other) { return *this = *this * other; }

    friend constexpr auto operator<=>(Credits, Credits) = default;

private:
    static constexpr Credits limit(bool upper) { return upper ? max() : min(); }

    std::int64_t amount_ = 0;
};

std::ostream& operator<<(std::ostream& out, Credits credits);

}  // namespace slots
