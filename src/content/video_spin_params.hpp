#pragma once

#include <filesystem>

#include "content/video_presentation.hpp"
#include "platform/json_reader.hpp"
#include "rules/video/machine_params.hpp"

namespace slots {

/// The section "spin" of a video machine's file, with the pay table that it names. The machine may show only
/// the symbols 1 to `symbolCount`. Throws a `DataError`.
video::VideoMachineParams readVideoSpinParams(const JsonReader& spin, const std::filesystem::path& dataFolder,
                                              FeatureFamily feature, int symbolCount);

}  // namespace slots
