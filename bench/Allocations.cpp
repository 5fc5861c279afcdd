/*
 * Replaces the program's global new and delete with malloc and free, and counts the calls of new
 * per thread for the benchmarks to compare.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocationCount = 0;
}

size_t bench::AllocationCount() {
    return allocationCount;
}

void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
