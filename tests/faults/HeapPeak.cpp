/*
 * Replaces the program's operators new and delete so that the usable size of each block enters a
 * running total on allocation and leaves it on release, while a second atomic keeps the highest
 * total seen. A HeapPeak notes the total at its start and resets the shared peak to it, so
 * starting a second one would move the first one's mark.
 */
#include "HeapPeak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> held = 0;
std::atomic<size_t> peak = 0;

void Count(void* block) {
    const size_t now = held += malloc_usable_size(block);
    // A failed exchange reloads most, so the loop ends once this total is stored or another thread
    // has stored one at least as high.
    for (size_t most = peak; now > most && !peak.compare_exchange_weak(most, now);) {
    }
}

} // namespace

// Every form but the aligned ones, which are left as they are, so that whatever allocates a block frees it the same
// way.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    // malloc(0) may return null, which would pass for a failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block)
        Count(block);
    return block;
}

void* operator new(size_t size) {
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void* operator new[](size_t size) {
    return operator new(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept {
    if (!block)
        return;
    held -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete[](void* block, size_t) noexcept {
    operator delete(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}

namespace faults {

HeapPeak::HeapPeak() : m_start(held) {
    peak = m_start;
}

size_t HeapPeak::Bytes() const {
    return peak - m_start;
}

} // namespace faults
