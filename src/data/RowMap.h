#pragma once

#include <boost/describe/class.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace game {

/// One entry of a table file. A file may carry a key without a row.
template <class Row>
struct TableEntry {
    int32_t Key = 0;
    std::optional<Row> Value;

    BOOST_DESCRIBE_CLASS(TableEntry, (), (Key, Value), (), ())
};

/// Finds the position of a row by its key. Apart from `RowMap` so that it is compiled once.
class RowIndex {
public:
    /// False, and nothing changes, when the key is taken.
    bool Add(int32_t key, size_t position);
    std::optional<size_t> Find(int32_t key) const;

    [[noreturn]] static void ThrowMissingRow(int32_t key);

private:
    struct Slot {
        int32_t key;
        size_t position;
    };
    std::vector<Slot> m_slots; ///< Sorted by key.
};

/// The rows of a table by id. Iterating yields the rows in the order of the file, on which several readers rely.
/// The rows of a lookup never move, so pointers to them stay good for the whole run.
template <class Row>
class RowMap {
public:
    using Entry = TableEntry<Row>;

    /// Passes over entries without a row.
    class Iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Entry* at, const Entry* end) : m_at(at), m_end(end) {
            while (m_at != m_end && !m_at->Value)
                ++m_at;
        }

        const Row& operator*() const { return *m_at->Value; }
        const Row* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Iterator(m_at + 1, m_end); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(m_at + 1, m_end)); }
        bool operator==(const Iterator&) const = default;

    private:
        const Entry* m_at = nullptr;
        const Entry* m_end = nullptr;
    };

    /// False, and nothing changes, when the key is taken.
    bool Add(Entry entry) {
        if (!m_index.Add(entry.Key, m_entries.size()))
            return false;
        m_rowCount += entry.Value.has_value();
        m_entries.push_back(std::move(entry));
        return true;
    }

    /// The row of an id that must exist; throws `std::out_of_range` otherwise.
    const Row& operator[](int32_t id) const {
        const Row* row = Find(id);
        if (!row)
            RowIndex::ThrowMissingRow(id);
        return *row;
    }

    /// The row of an id, or null.
    const Row* Find(int32_t id) const {
        const std::optional<size_t> position = m_index.Find(id);
        return position && m_entries[*position].Value ? &*m_entries[*position].Value : nullptr;
    }

    /// The first row whose column holds the value, or null: `FindBy(&BOSS_DATA::ITEM_ID, item)`.
    const Row* FindBy(int32_t Row::*column, int32_t value) const {
        for (const Row& row : *this) {
            if (row.*column == value)
                return &row;
        }
        return nullptr;
    }

    /// True also for a key without a row.
    bool Contains(int32_t id) const { return m_index.Find(id).has_value(); }
    /// The rows, as many as iterating yields: a key without a row is no row.
    size_t Count() const { return m_rowCount; }
    /// Every entry in file order, also those without a row.
    const std::vector<Entry>& Entries() const { return m_entries; }

    Iterator begin() const { return {m_entries.data(), m_entries.data() + m_entries.size()}; }
    Iterator end() const { return {m_entries.data() + m_entries.size(), m_entries.data() + m_entries.size()}; }

private:
    std::vector<Entry> m_entries;
    RowIndex m_index;
    size_t m_rowCount = 0;
};

} // namespace game
