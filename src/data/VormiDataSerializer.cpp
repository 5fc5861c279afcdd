/*
 * Lets callers that hold only a type or an integer key use the codec of the table records and
 * server messages. A key is a position in one list, built on first use: `GetKeyImpl` searches it
 * by type, while `Serialize` and `Deserialize` index it and call the functions stored there. The
 * `Write` and `Read` templates add the file records, each treated as a repeated field of entries.
 */
#include "data/VormiDataSerializer.h"

#include "data/KnownType.h"
#include "data/Tables.h"
#include "net/messages/MessageTypes.h"

#include <fmt/format.h>

namespace game::wire {

namespace {
constexpr uint32_t kEntryField = 1;
}

template <class Table>
concept FileRecord = std::same_as<decltype(Table::Para), RowMap<typename Table::Row>>;

template <FileRecord Table>
void Write(const Table& file, Writer& writer) {
    // Goes through `Entries()` because iterating the map itself would drop keys that have no row.
    for (const auto& entry : file.Para.Entries())
        writer.WriteBytes(kEntryField, Encode(entry));
}

template <FileRecord Table>
void Read(Table& file, Reader& reader) {
    while (reader.NextField()) {
        if (reader.FieldNumber() != kEntryField) {
            reader.SkipField();
            continue;
        }
        TableEntry<typename Table::Row> entry;
        Reader nested = reader.ReadMessage();
        Read(entry, nested);
        // The key is copied out first, since the entry is moved from by the time the message needs
        // it.
        if (const int32_t key = entry.Key; !file.Para.Add(std::move(entry)))
            throw Error("two entries have the key " + std::to_string(key));
    }
}

} // namespace game::wire

namespace game {

namespace {

std::vector<KnownType> SortedByName(std::vector<KnownType> types) {
    std::ranges::sort(types, {}, &KnownType::name);
    return types;
}

std::vector<KnownType> ListKnownTypes() {
#define FILE_AND_ROW(TABLE) KnownType::Of<TABLE>(#TABLE), KnownType::Of<TABLE##_DATA>(#TABLE "_DATA"),
#define ENTRY(TABLE) KnownType::Of<TableEntry<TABLE##_DATA>>(#TABLE),
    // Entry types carry the same name as their file type, such as BOSS, so they are sorted apart
    // and kept out of this list until the end.
    std::vector<KnownType> types = SortedByName({ALL_TABLES(FILE_AND_ROW)});
    const std::vector<KnownType> entries = SortedByName({ALL_TABLES(ENTRY)});
#undef FILE_AND_ROW
#undef ENTRY
    const std::vector<KnownType> protocol = csproto::MessageTypes();

    // The protocol stands where its namespace falls among the names of the tables.
    types.insert(std::ranges::lower_bound(types, "CSPROTO", {}, &KnownType::name), protocol.begin(), protocol.end());
    // Must follow the insertion above, whose binary search needs `types` sorted by name.
    types.insert(types.end(), entries.begin(), entries.end());
    return types;
}

const std::vector<KnownType>& KnownTypes() {
    static const std::vector<KnownType> knownTypes = ListKnownTypes();
    return knownTypes;
}

const KnownType* TypeOfKey(int key) {
    return key >= 0 && key < std::ssize(KnownTypes()) ? &KnownTypes()[key] : nullptr;
}

// An empty `std::any` reports the type `void`, so serializing one throws too.
void RequireExactType(const KnownType& known, const std::any& value) {
    if (known.type != value.type())
        throw wire::Error(fmt::format("unexpected subtype where {} is declared", known.name));
}

} // namespace

int VormiDataSerializer::GetKeyImpl(std::type_index type) const {
    const auto known = std::ranges::find(KnownTypes(), type, &KnownType::type);
    return known == KnownTypes().end() ? -1 : static_cast<int>(known - KnownTypes().begin());
}

void VormiDataSerializer::Serialize(int key, const std::any& value, wire::Writer& writer) const {
    if (const KnownType* known = TypeOfKey(key)) {
        RequireExactType(*known, value);
        known->write(value, writer);
    }
}

std::any VormiDataSerializer::Deserialize(int key, std::any value, wire::Reader& reader) const {
    const KnownType* known = TypeOfKey(key);
    if (!known)
        return {};
    if (value.has_value())
        RequireExactType(*known, value);
    known->read(value, reader);
    return value;
}

} // namespace game
