#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace slots::platform {

/// How wide a line of text is drawn, in the same unit as the room.
using LineWidth = std::function<int(const std::string& line)>;

/// The text with a line break wherever the next word would pass `room`; "\n" already in it stays.
/// A word wider than the room is broken after its last slash that fits (paths, addresses), else after a
/// hyphen or an underscore that fits, and only where none fits between two letters.
std::string breakLines(std::string_view text, int room, const LineWidth& widthOf);

}  // namespace slots::platform
