#pragma once

#include <cstddef>

namespace faults {

/// Watches the heap through this program's operators new and delete, which count what it holds.
class HeapPeak {
public:
    /// Begins to watch from what the heap holds now. One watcher at a time.
    HeapPeak();

    /// The most that the heap has held beyond that at any time since.
    size_t Bytes() const;

private:
    size_t m_start;
};

} // namespace faults
