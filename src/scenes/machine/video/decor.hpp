#pragma once

namespace slots {

struct VideoParts;

/// Builds the ornaments that the machine's data lists. They stay as long as the screen.
void addDecor(VideoParts& parts);

}  // namespace slots
