/*
 * Maps row keys to positions with a sorted list and binary search.
 */
#include "data/RowMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {

bool RowIndex::Add(int32_t key, size_t position) {
    const auto slot = std::ranges::lower_bound(m_slots, key, {}, &Slot::key);
    // A repeated key changes nothing: the first position stays, and the caller learns of it from
    // the result.
    if (slot != m_slots.end() && slot->key == key)
        return false;
    // Inserting at the lower bound keeps the order: 4 goes between 2 and 5.
    m_slots.insert(slot, {key, position});
    return true;
}

std::optional<size_t> RowIndex::Find(int32_t key) const {
    const auto slot = std::ranges::lower_bound(m_slots, key, {}, &Slot::key);
    if (slot == m_slots.end() || slot->key != key)
        return std::nullopt;
    return slot->position;
}

void RowIndex::ThrowMissingRow(int32_t key) {
    throw std::out_of_range(fmt::format("The table has no row {}", key));
}

} // namespace game
