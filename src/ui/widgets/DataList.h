#pragma once

#include <any>
#include <memory>
#include <vector>

namespace game {

/// The entries that a list's cells are filled from, of a type that only those cells know. Copies share the entries.
class DataList {
public:
    DataList() = default;
    template <class T>
    DataList(std::vector<T> entries)
        : m_count(static_cast<int>(entries.size())), m_entries(std::make_shared<std::any>(std::move(entries))) {}

    int Count() const { return m_count; }

    /// Throws for another type of entry, or an index out of range.
    template <class T>
    const T& At(int index) const {
        const auto* entries = std::any_cast<std::vector<T>>(m_entries.get());
        if (!entries)
            throw std::bad_any_cast();
        return entries->at(static_cast<size_t>(index));
    }

private:
    int m_count = 0;
    std::shared_ptr<const std::any> m_entries;
};

} // namespace game
