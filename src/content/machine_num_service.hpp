#pragma once

#include <optional>
#include <string_view>

namespace slots {

class MachineCatalogue;

/// The one numbering of machines that all editions share.
class MachineNumService {
public:
    explicit MachineNumService(const MachineCatalogue& machines) : machines_(machines) {}

    /// Also knows the packs of the single-machine editions. Nothing for a pack that holds no machine.
    std::optional<int> getMachineNumForPackName(std::string_view packName) const;

private:
    const MachineCatalogue& machines_;
};

}  // namespace slots
