#pragma once

#include <cstddef>

namespace engine {

/// What a reader of outside data may keep while it reads: a fixed share and so many bytes for each byte of its input.
/// Whatever the reader keeps, of what it reads and of what that unfolds to, is paid for out of it, so that a few bytes
/// cannot make it hold far more than their size.
class HeapAllowance {
public:
    HeapAllowance(size_t inputSize, size_t fixed, size_t perByte) : m_left(fixed + inputSize * perByte) {}

    /// False, and nothing spent, when what is left does not cover `bytes`.
    [[nodiscard]] bool Spend(size_t bytes) {
        if (bytes > m_left)
            return false;
        m_left -= bytes;
        return true;
    }

private:
    size_t m_left;
};

} // namespace engine
