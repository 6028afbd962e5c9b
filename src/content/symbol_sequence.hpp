#pragma once

#include <string>
#include <vector>

#include "base/time.hpp"

namespace slots {

class JsonReader;

/// A named animation over frames of one sheet. At rest it shows its first frame.
struct SymbolSequence {
    enum class Direction { Forward, Bounce };

    std::string name;
    std::string sheet;
    std::vector<std::string> frames;
    /// Of one pass; 0 for a still that never counts towards a wait.
    Millis time{};
    /// 0 repeats without end.
    int loopCount = 1;
    Direction loopDirection = Direction::Forward;
};

/// The name of a symbol's sequence, and the stem of its frames: 7 is "07".
std::string symbolName(int symbol);

/// Reads an object of sequences such as `"01-04": {"frames": "1-9 1", "time": 800, "bounce": true}`.
/// A key is a name, or a range of symbols with an optional suffix ("01-09_solid"). The frames are words:
///
///     1        the stem itself: the symbol's name, unless "stem" gives another
///     7, 07    the stem, an underscore and these digits
///     2-9      a run, upwards or downwards; 01-19 keeps two digits
///     +_bw     the stem and this text
///     lamp2    a whole frame name
///     4*3      a word three times; [2-5 4]*3 repeats several
///
/// `sheet` serves the sequences that name none.
std::vector<SymbolSequence> readSequences(const JsonReader& sequences, const std::string& sheet);

}  // namespace slots
