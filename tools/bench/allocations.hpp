#pragma once

#include <cstdint>

namespace slots::bench {

/// How often this thread has called `operator new`.
std::int64_t allocationCount();

}  // namespace slots::bench
