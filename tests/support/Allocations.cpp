/*
 * Counts heap allocations per thread, through replaced global new and delete or, under
 * BREVANOR_SANITIZE, through the sanitizer's malloc hook; the result is how far the counter grows
 * while an action runs.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
} // namespace

#ifdef BREVANOR_SANITIZE

// The sanitizer has its own operator new, and calls this from it.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size)) {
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

#endif

std::size_t CountAllocations(const std::function<void()>& action) {
    // The caller has built the std::function by now, so what that allocates is not counted.
    const std::size_t before = allocations;
    action();
    return allocations - before;
}
