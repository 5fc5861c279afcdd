/*
 * Keeps the table through which a slot finds its object. Constructing an object claims a free
 * entry or adds one, and retiring or destroying it clears the entry for reuse. Both paths share
 * the table's free list, and lookups read the entries through s_entries.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

namespace engine {

struct Object::Table {
    /// Never freed, because statics of any lifetime may hold objects or references.
    static Table& Get() {
        static Table& table = *new Table;
        return table;
    }

    /// The first entry stays empty: it is the one that an empty Ref points to.
    static constexpr Entry kNone{};
    std::vector<Entry> entries{kNone};
    std::vector<uint32_t> free;
    int lastInstanceId = 0;
};

// Constant initialization lets Find return null for a default slot even before the table exists.
constinit const Object::Entry* Object::s_entries = &Table::kNone;

Object::Object() {
    Table& table = Table::Get();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.entries.size()));
        table.entries.emplace_back();
        // Growing may move the entries, which would leave the old pointer dangling.
        s_entries = table.entries.data();
    }
    Entry& entry = table.entries[table.free.back()];
    entry.object = this;
    m_slot = {table.free.back(), entry.generation};
    m_instanceId = ++table.lastInstanceId;
    table.free.pop_back();
}

Object::~Object() {
    Retire();
}

// Does nothing the second time, so an object retired before its destructor runs does not free its
// slot twice.
void Object::Retire() {
    if (!IsAlive())
        return;
    Table& table = Table::Get();
    // Slot {5, 0} leaves generation 1 behind, so references that hold {5, 0} no longer match, even
    // once the place is reused.
    table.entries[m_slot.index] = {nullptr, m_slot.generation + 1};
    table.free.push_back(m_slot.index);
}

size_t Object::LiveCount() {
    const Table& table = Table::Get();
    return table.entries.size() - table.free.size() - 1;
}

void MissingReference::Throw(const std::type_info& type, bool wasSet) {
    throw MissingReference(wasSet ? "followed a reference to a " + TypeName(type) + " that has been destroyed"
                                  : "followed an empty reference to a " + TypeName(type));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' skips template arguments: engine::Ref<engine::Object>
    // becomes Ref<engine::Object>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace engine
