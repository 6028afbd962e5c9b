#pragma once

namespace slots::classic {

/// The free spins for three, four, and five or more scatters.
struct FreeSpinAwards {
    int three = 0;
    int four = 0;
    int five = 0;

    constexpr int forScatters(int scatters) const {
        if (scatters < 3) return 0;
        if (scatters == 3) return three;
        return scatters == 4 ? four : five;
    }
};

}  // namespace slots::classic
