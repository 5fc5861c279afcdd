#include "engine/formats/Nrbf.h"

#include "engine/formats/HeapAllowance.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

using namespace nrbf;

constexpr int kMaxDepth = 100;

[[noreturn]] void Fail(const std::string& problem) {
    throw ContentError("bad object stream: " + problem);
}

/// What the C library's allocator takes for a block of `bytes`: the bytes and a word of its own, rounded up to two
/// words and never less than four; a large block takes whole pages.
constexpr size_t HeapBlock(size_t bytes) {
    constexpr size_t kWord = sizeof(size_t);
    constexpr size_t kLarge = 128 << 10;
    constexpr size_t kPage = 4096;
    if (bytes == 0)
        return 0;
    if (bytes >= kLarge)
        return (bytes + 2 * kWord + kPage - 1) / kPage * kPage;
    return std::max(4 * kWord, (bytes + kWord + 2 * kWord - 1) / (2 * kWord) * (2 * kWord));
}

/// The heap that a copy of a text of `length` bytes holds: none while it fits in the text itself.
size_t TextHeap(size_t length) {
    static const size_t inPlace = std::string().capacity();
    return length <= inPlace ? 0 : HeapBlock(length + 1);
}

/// Null runs and shared references let a few bytes stand for any amount of data, and even a plain array of bytes
/// takes far more room as values than as a stream. So every block that the reader keeps, of the records as of what
/// they unfold to, is paid for out of an allowance tied to the stream's size, as the allocator hands it out.
class Allowance {
public:
    static constexpr size_t kFixed = 8 << 20;
    static constexpr size_t kPerByte = 64;

    explicit Allowance(size_t inputSize) : m_left(inputSize, kFixed, kPerByte) {}

    void Spend(size_t bytes) {
        if (!m_left.Spend(bytes))
            Fail("it holds far more than its size can account for");
    }
    /// A block of `count` items of `T`.
    template <class T>
    void SpendOn(size_t count) {
        Spend(HeapBlock(count * sizeof(T)));
    }
    void SpendOnText(size_t length) { Spend(TextHeap(length)); }

private:
    HeapAllowance m_left;
};

class Input {
public:
    explicit Input(std::string_view bytes) : m_rest(bytes) {}

    std::string_view Take(size_t count) {
        Expect(count);
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    void Expect(size_t count) const {
        if (count > m_rest.size())
            Fail("it ends too early");
    }

    template <class T>
    T Read() {
        static_assert(std::endian::native == std::endian::little);
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    size_t Count() {
        const auto count = Read<int32_t>();
        if (count < 0)
            Fail("a negative length");
        return static_cast<size_t>(count);
    }

    std::string Text() {
        size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto part = Read<uint8_t>();
            length |= size_t{part & 0x7Fu} << shift;
            if (part < 0x80)
                return std::string(Take(length));
        }
        Fail("a text's length does not end");
    }

    Value Primitive(EPrimitive type) {
        switch (type) {
        case EPrimitive::Boolean: return Read<uint8_t>() != 0;
        case EPrimitive::Byte: return Read<uint8_t>();
        case EPrimitive::SByte: return Read<int8_t>();
        case EPrimitive::Int16: return Read<int16_t>();
        case EPrimitive::UInt16: return Read<uint16_t>();
        case EPrimitive::Int32: return Read<int32_t>();
        case EPrimitive::UInt32: return Read<uint32_t>();
        case EPrimitive::Int64:
        case EPrimitive::TimeSpan:
        case EPrimitive::DateTime: return Read<int64_t>();
        case EPrimitive::UInt64: {
            const auto number = Read<uint64_t>();
            return std::in_range<int64_t>(number) ? Value(number) : Value(std::to_string(number));
        }
        case EPrimitive::Single: return double{Read<float>()};
        case EPrimitive::Double: return Read<double>();
        case EPrimitive::Decimal: return Text();
        case EPrimitive::Char:
            Expect(1);
            return Take(std::max(1, std::countl_one(static_cast<uint8_t>(m_rest.front()))));
        default: Fail("an unknown primitive type");
        }
    }

private:
    std::string_view m_rest;
};

struct ClassLayout {
    std::string name;
    std::vector<std::string> members;
    /// `None` for a member that is written as a record.
    std::vector<EPrimitive> primitives;
};

/// A member or element as the stream gives it: a plain value, or the id of a record. An array of bytes has as many
/// cells as bytes, so a cell is kept small: a text stands apart, by its place in the reader's texts.
struct Cell {
    enum class EKind : uint8_t { Null, Bool, Int, Float, Text, Record };

    EKind kind = EKind::Null;
    union {
        int64_t number = 0; ///< Of a bool, an integer, a text's place or a record's id.
        double real;
    };

    static Cell Of(EKind kind, int64_t number) {
        Cell cell;
        cell.kind = kind;
        cell.number = number;
        return cell;
    }
    static Cell OfRecord(int32_t id) { return Of(EKind::Record, id); }
};

/// An object (it has a layout), an array, or a text (its one cell).
struct Record {
    const ClassLayout* layout = nullptr;
    bool isText = false;
    bool isOpen = false;
    std::vector<Cell> cells;
};

/// Reads all records first, since references may point forward, and then unfolds them from the root.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_in(bytes), m_allowance(bytes.size()) {}

    Value Read() {
        if (m_in.Read<ERecord>() != ERecord::Header)
            Fail("it has no header");
        const auto root = m_in.Read<int32_t>();
        m_in.Read<int32_t>();
        if (m_in.Read<int32_t>() != 1 || m_in.Read<int32_t>() != 0)
            Fail("an unknown version");
        for (ERecord kind = NextKind(); kind != ERecord::End; kind = NextKind())
            ReadRecord(kind, 0);
        return root == 0 ? Value() : Unfold(Cell::OfRecord(root), 0);
    }

private:
    /// Library names may stand before any record, and mean nothing to plain data.
    ERecord NextKind() {
        ERecord kind;
        while ((kind = m_in.Read<ERecord>()) == ERecord::Library) {
            m_in.Read<int32_t>();
            m_in.Text();
        }
        return kind;
    }

    Cell ReadRecord(ERecord kind, int depth) {
        if (depth > kMaxDepth)
            Fail("it is nested too deeply");
        if (kind == ERecord::Null)
            return {};
        if (kind == ERecord::TypedPrimitive)
            return Keep(m_in.Primitive(m_in.Read<EPrimitive>()));
        const auto id = m_in.Read<int32_t>();
        if (kind != ERecord::Reference) {
            // A node of the map, and its share of the buckets, old and new, while they grow.
            m_allowance.Spend(HeapBlock(sizeof(void*) + sizeof(decltype(m_records)::value_type)) + 3 * sizeof(void*));
            const auto [entry, isNew] = m_records.try_emplace(id);
            if (!isNew)
                Fail("an id is used twice");
            ReadBody(kind, entry->second, depth + 1);
        }
        return Cell::OfRecord(id);
    }

    /// A plain value as a cell.
    Cell Keep(const Value& plain) {
        switch (plain.Kind()) {
        case Value::EKind::Bool: return Cell::Of(Cell::EKind::Bool, plain.AsBool());
        case Value::EKind::Int: return Cell::Of(Cell::EKind::Int, plain.AsInt64());
        case Value::EKind::Float: {
            Cell cell;
            cell.kind = Cell::EKind::Float;
            cell.real = plain.AsDouble();
            return cell;
        }
        case Value::EKind::Text:
            m_allowance.Spend(sizeof(std::string));
            m_allowance.SpendOnText(plain.AsText().size());
            m_texts.push_back(plain.AsText());
            return Cell::Of(Cell::EKind::Text, std::ssize(m_texts) - 1);
        default: return {};
        }
    }

    void ReadBody(ERecord kind, Record& record, int depth) {
        switch (kind) {
        case ERecord::String:
            record.isText = true;
            m_allowance.SpendOn<Cell>(1);
            record.cells.push_back(Keep(m_in.Text()));
            return;
        case ERecord::ClassWithId:
        case ERecord::SystemClassWithMembers:
        case ERecord::ClassWithMembers:
        case ERecord::SystemClassWithMembersAndTypes:
        case ERecord::ClassWithMembersAndTypes:
            record.layout = kind == ERecord::ClassWithId ? Known(m_in.Read<int32_t>()).layout : &ReadLayout(kind);
            if (!record.layout)
                Fail("an object takes its class from something that is no object");
            return ReadCells(record, record.layout->members.size(), EPrimitive::None, depth);
        case ERecord::Array: return ReadArray(record, depth);
        case ERecord::PrimitiveArray: {
            const size_t length = m_in.Count();
            return ReadCells(record, length, ReadTypeDetail(EType::Primitive), depth);
        }
        case ERecord::ObjectArray:
        case ERecord::StringArray: return ReadCells(record, m_in.Count(), EPrimitive::None, depth);
        default: Fail("an unexpected record of type " + std::to_string(static_cast<int>(kind)));
        }
    }

    const ClassLayout& ReadLayout(ERecord kind) {
        ClassLayout& layout = m_layouts.emplace_back(m_in.Text());
        m_allowance.Spend(sizeof(ClassLayout));
        m_allowance.SpendOnText(layout.name.size());
        // Each name takes a byte at least, so no more room is made than the input can fill.
        const size_t count = m_in.Count();
        m_in.Expect(count);
        m_allowance.SpendOn<std::string>(count);
        m_allowance.SpendOn<EPrimitive>(count);
        layout.members.reserve(count);
        layout.primitives.reserve(count);
        for (size_t left = count; left > 0; --left) {
            layout.members.push_back(m_in.Text());
            m_allowance.SpendOnText(layout.members.back().size());
        }
        if (kind == ERecord::SystemClassWithMembersAndTypes || kind == ERecord::ClassWithMembersAndTypes) {
            for (const char type : m_in.Take(layout.members.size()))
                layout.primitives.push_back(ReadTypeDetail(static_cast<EType>(type)));
        }
        layout.primitives.resize(layout.members.size());
        if (kind == ERecord::ClassWithMembers || kind == ERecord::ClassWithMembersAndTypes)
            m_in.Read<int32_t>();
        return layout;
    }

    /// Reads what follows a type's kind, and returns the primitive type if values of it are written bare.
    EPrimitive ReadTypeDetail(EType type) {
        switch (type) {
        case EType::Primitive:
            if (const auto primitive = m_in.Read<EPrimitive>(); primitive != EPrimitive::None)
                return primitive;
            Fail("an unknown primitive type");
        case EType::PrimitiveArray: m_in.Read<EPrimitive>(); break;
        case EType::SystemClass: m_in.Text(); break;
        case EType::Class:
            m_in.Text();
            m_in.Read<int32_t>();
            break;
        case EType::String:
        case EType::Object:
        case EType::ObjectArray:
        case EType::StringArray: break;
        default: Fail("an unknown kind of type");
        }
        return EPrimitive::None;
    }

    void ReadArray(Record& record, int depth) {
        const bool hasLowerBounds = m_in.Read<uint8_t>() >= 3;
        const size_t rank = m_in.Count();
        size_t length = 1;
        for (size_t axis = 0; axis < rank; ++axis) {
            length *= m_in.Count();
            if (length > INT32_MAX)
                Fail("an array is too large");
        }
        m_in.Take(hasLowerBounds ? rank * sizeof(int32_t) : 0);
        ReadCells(record, length, ReadTypeDetail(m_in.Read<EType>()), depth);
    }

    /// The cells grow as they are read, so a length that the input does not back allocates nothing.
    void ReadCells(Record& record, size_t count, EPrimitive elementType, int depth) {
        std::vector<Cell>& cells = record.cells;
        while (cells.size() < count) {
            MakeRoom(cells, 1, count);
            const EPrimitive bare = record.layout ? record.layout->primitives[cells.size()] : elementType;
            if (bare != EPrimitive::None) {
                cells.push_back(Keep(m_in.Primitive(bare)));
            } else if (const ERecord kind = NextKind(); kind == ERecord::ShortNullRun || kind == ERecord::LongNullRun) {
                const size_t run = kind == ERecord::ShortNullRun ? m_in.Read<uint8_t>() : m_in.Count();
                if (run > count - cells.size())
                    Fail("a run of nulls is longer than its array");
                MakeRoom(cells, run, count);
                cells.resize(cells.size() + run);
            } else {
                cells.push_back(ReadRecord(kind, depth));
            }
        }
    }

    /// Grows the cells as a list does, by doubling, up to `count`, and pays for each new block whole: the old one is
    /// still held while the cells move.
    void MakeRoom(std::vector<Cell>& cells, size_t more, size_t count) {
        if (cells.size() + more <= cells.capacity())
            return;
        const size_t capacity = std::min(count, std::max({cells.size() + more, 2 * cells.capacity(), size_t{8}}));
        m_allowance.SpendOn<Cell>(capacity);
        cells.reserve(capacity);
    }

    Record& Known(int32_t id) {
        const auto found = m_records.find(id);
        if (found == m_records.end())
            Fail("a reference to nothing");
        return found->second;
    }

    /// Pays for what the value holds; the list or map that holds it pays for the value itself.
    Value Unfold(const Cell& cell, int depth) {
        switch (cell.kind) {
        case Cell::EKind::Null: return {};
        case Cell::EKind::Bool: return cell.number != 0;
        case Cell::EKind::Int: return cell.number;
        case Cell::EKind::Float: return cell.real;
        case Cell::EKind::Text: {
            const std::string& text = m_texts[static_cast<size_t>(cell.number)];
            m_allowance.SpendOnText(text.size());
            return text;
        }
        case Cell::EKind::Record: break;
        }
        Record& record = Known(static_cast<int32_t>(cell.number));
        if (record.isText)
            return Unfold(record.cells.front(), depth);
        if (depth > kMaxDepth)
            Fail("it is nested too deeply");
        if (std::exchange(record.isOpen, true))
            Fail("it is cyclic");
        Value value = record.layout ? UnfoldObject(record, depth + 1) : UnfoldArray(record, depth + 1);
        record.isOpen = false;
        return value;
    }

    Value UnfoldArray(const Record& record, int depth) {
        Value list = Value::List();
        m_allowance.SpendOn<Value>(record.cells.size());
        list.Items().reserve(record.cells.size());
        for (const Cell& cell : record.cells)
            list.Append(Unfold(cell, depth));
        return list;
    }

    Value UnfoldObject(const Record& record, int depth) {
        const ClassLayout& layout = *record.layout;
        m_allowance.SpendOn<Value::Entry>(record.cells.size() + 1);
        m_allowance.SpendOnText(layout.name.size());
        Value object = Value::Map({{"$type", layout.name}});
        object.Entries().reserve(record.cells.size() + 1);
        for (size_t i = 0; i < record.cells.size(); ++i) {
            m_allowance.SpendOnText(layout.members[i].size());
            object.Entries().push_back({layout.members[i], Unfold(record.cells[i], depth)});
        }
        if (layout.members.size() == 1 && layout.members.front() == "value__")
            return object.Take("value__");
        return layout.name.starts_with(kListClass) ? ItemsInUse(std::move(object)) : std::move(object);
    }

    static Value ItemsInUse(Value list) {
        Value items = list.Take("_items");
        const int size = list.Require("_size").AsInt();
        if (size < 0 || size > std::ssize(items.Items()))
            Fail("a list is longer than its array");
        items.Items().resize(size);
        return items;
    }

    Input m_in;
    Allowance m_allowance;
    std::deque<ClassLayout> m_layouts;
    std::unordered_map<int32_t, Record> m_records;
    std::deque<std::string> m_texts;
};

} // namespace

Value ReadNrbf(std::string_view bytes) {
    return Reader(bytes).Read();
}

bool IsNrbfObject(const Value& value, std::string_view className) {
    if (!value.IsMap())
        return false;
    const std::string type = value["$type"].AsText();
    return type.substr(type.rfind('.') + 1) == className;
}

} // namespace engine
