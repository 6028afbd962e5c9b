#pragma once

#include <cstddef>
#include <vector>

namespace slots {

/// Drops the oldest entries of a log that has grown beyond `limit`.
template <class T>
void keepLast(std::vector<T>& log, std::ptrdiff_t limit) {
    if (std::ssize(log) > limit) log.erase(log.begin(), log.end() - limit);
}

}  // namespace slots
