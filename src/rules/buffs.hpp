#pragma once

#include <array>

namespace slots {

/// Multiplies the line wins of one classic spin by its own value.
enum class Boost { Type2 = 2, Type3 = 3, Type5 = 5, Type10 = 10 };
/// Improves the odds of one classic spin.
enum class Charm { Type0, Type1, Type2, Type3 };

inline constexpr std::array BOOSTS{Boost::Type2, Boost::Type3, Boost::Type5, Boost::Type10};
inline constexpr std::array CHARMS{Charm::Type0, Charm::Type1, Charm::Type2, Charm::Type3};

/// The number in the names of data, art and products: a boost's multiplier, a charm's 0 to 3.
constexpr int typeNumber(Boost boost) {
    return static_cast<int>(boost);
}
constexpr int typeNumber(Charm charm) {
    return static_cast<int>(charm);
}

/// How many of each kind a player owns.
template <class Kind, std::array<Kind, 4> KINDS>
class BuffCounts {
public:
    constexpr int& operator[](Kind kind) { return counts_[indexOf(kind)]; }
    constexpr int operator[](Kind kind) const { return counts_[indexOf(kind)]; }
    friend bool operator==(const BuffCounts&, const BuffCounts&) = default;

private:
    static constexpr std::size_t indexOf(Kind kind) {
        std::size_t index = 0;
        while (index + 1 < KINDS.size() && KINDS[index] != kind) ++index;
        return index;
    }

    std::array<int, 4> counts_{};
};

using Boosts = BuffCounts<Boost, BOOSTS>;
using Charms = BuffCounts<Charm, CHARMS>;

}  // namespace slots
