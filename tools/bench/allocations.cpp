/*
 * Replaces the global operator new and delete with malloc and free, counting each thread's calls.
 */
#include "bench/allocations.hpp"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;  // the replaced operator has nowhere else to count

}  // namespace

std::int64_t slots::bench::allocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // For size 0 malloc may return null, which would pass for failure.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
