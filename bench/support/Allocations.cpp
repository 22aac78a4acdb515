/*
 * Counts each thread's calls of the `operator new` that it puts in place of the global one.
 */
#include "bench/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t bench::allocationCount() {
    return allocations;
}

void* operator new(std::size_t bytes) {
    ++allocations;
    // `malloc(0)` may return null, so zero bytes are asked for as one.
    if (void* memory = std::malloc(bytes > 0 ? bytes : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
