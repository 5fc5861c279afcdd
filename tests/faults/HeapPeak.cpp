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
    for (size_t most = peak; now > most && !peak.compare_exchange_weak(most, now);) {
    }
}

} // namespace

void* operator new(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    Count(block);
    return block;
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

namespace faults {

HeapPeak::HeapPeak() : m_start(held) {
    peak = m_start;
}

size_t HeapPeak::Bytes() const {
    return peak - m_start;
}

} // namespace faults
