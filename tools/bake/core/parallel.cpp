/*
 * Shares out the indexes among the calling thread and its helpers through one atomic counter.
 * Messages are gathered in a set, so they come back sorted and not in the order of failure.
 */
#include "bake/core/parallel.hpp"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace slots::bake {

std::vector<std::string> runInParallel(std::size_t count, int jobs,
                                       const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> errors;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                task(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                errors.insert(error.what());
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // Counts from 1 because the caller works too; with one job no thread is started.
        for (int job = 1; job < jobs; ++job) helpers.emplace_back(work);
        work();
    }
    // The helpers have joined at the end of the block above, so errors is read without the lock.
    return {errors.begin(), errors.end()};
}

}  // namespace slots::bake
