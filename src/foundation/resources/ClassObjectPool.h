#pragma once

#include <memory>
#include <vector>

namespace game {

/// Idle records of one type, kept so that the steady state allocates none. A record comes out as it went in.
template <class T>
class ClassObjectPool {
public:
    /// Starts full. With a count below 1 it starts empty and keeps whatever it is given.
    explicit ClassObjectPool(int maxcount) : m_MaxCount(maxcount) {
        for (int i = 0; i < maxcount; ++i)
            m_Pool.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> Spawn() {
        ++m_NoRecycleCount;
        if (m_Pool.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> record = std::move(m_Pool.back());
        m_Pool.pop_back();
        return record;
    }

    /// False when there is no record, or no room for it.
    bool Recycle(std::unique_ptr<T> record) {
        if (!record)
            return false;
        --m_NoRecycleCount;
        if (m_MaxCount > 0 && std::ssize(m_Pool) >= m_MaxCount)
            return false;
        m_Pool.push_back(std::move(record));
        return true;
    }

    void ResetAndRecycle(std::unique_ptr<T> record) {
        record->Reset();
        Recycle(std::move(record));
    }

    /// Handed out and not given back.
    int NoRecycleCount() const { return m_NoRecycleCount; }

private:
    std::vector<std::unique_ptr<T>> m_Pool;
    int m_MaxCount;
    int m_NoRecycleCount = 0;
};

/// Shared, because the packer's singletons use each other's pools and are destroyed in no particular order.
template <class T>
using SharedClassPool = std::shared_ptr<ClassObjectPool<T>>;

} // namespace game
