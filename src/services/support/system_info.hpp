#pragma once

#include <string>
#include <string_view>

namespace slots {

namespace platform {
struct Device;
}

/// The edition and all that the device reports, one "label: value" on each line.
std::string getSystemInfoString(const platform::Device& device, std::string_view editionId);
/// The few lines that fit into an error report, each after a line break.
std::string getIosSystemInfoForErrorLogging(const platform::Device& device);

}  // namespace slots
