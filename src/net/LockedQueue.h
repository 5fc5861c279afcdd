#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace game {

/// A first-in first-out queue between threads.
template <class T>
class LockedQueue {
public:
    void Push(T item) {
        const std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    /// Puts back an item that was taken, ahead of the others.
    void PutBack(T item) {
        const std::lock_guard lock(m_mutex);
        m_items.push_front(std::move(item));
    }

    std::optional<T> TakeFirst() {
        const std::lock_guard lock(m_mutex);
        if (m_items.empty())
            return std::nullopt;
        std::optional<T> first = std::move(m_items.front());
        m_items.pop_front();
        return first;
    }

    size_t Size() const {
        const std::lock_guard lock(m_mutex);
        return m_items.size();
    }

private:
    mutable std::mutex m_mutex;
    std::deque<T> m_items;
};

} // namespace game
