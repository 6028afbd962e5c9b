#pragma once

#include <optional>
#include <string>

namespace slots {

struct Edition;

/// Where a bitmap font is used: "Type1" is the classic machine screen, "Type2" the video one.
enum class FontRole {
    Type1MachineGold30x60,
    Type1MachineWhite100x200,
    Type1MachineGold100x200,
    Type2MachineGold30x60,
    Type2MachineGold100x200,
    Type2MachineWhite100x200,
    DoubleGameGold30x60,
    FreeSpinsEndGold100x200,
};

/// Tells a screen which sheet of the edition's bitmap-font pack draws one of its numbers.
class FontService {
public:
    explicit FontService(const Edition& edition);

    /// Nothing for the classic machine's roles in an edition without classic machines.
    std::optional<std::string> getFontName(FontRole role) const;

private:
    std::string fontConfig_;
};

}  // namespace slots
