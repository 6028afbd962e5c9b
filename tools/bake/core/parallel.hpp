#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace slots::bake {

/// Calls `task` with every index below `count` on up to `jobs` threads. A task that throws stops no other;
/// the result holds their messages, each once.
std::vector<std::string> runInParallel(std::size_t count, int jobs,
                                       const std::function<void(std::size_t)>& task);

}  // namespace slots::bake
