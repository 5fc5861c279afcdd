#pragma once

// The one codec of tables and server messages. It is all templates: include it from .cpp files only.

#include "data/Members.h"
#include "data/wire/Reader.h"
#include "data/wire/Record.h"
#include "data/wire/Writer.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <vector>

namespace game::wire {

/// Writes the record's fields in ascending order, then those it kept without knowing them.
template <DescribedRecord Record>
void Write(const Record& record, Writer& writer);

/// Reads to the end of the message, into what the record already holds: numbers and texts are overwritten, lists
/// grow and nested records merge. Throws `Error`, leaving the record half filled.
template <DescribedRecord Record>
void Read(Record& record, Reader& reader);

template <DescribedRecord Record>
std::string Encode(const Record& record) {
    Writer writer;
    Write(record, writer);
    return writer.Bytes();
}

/// With an allowance, the record may take no more room than it grants: see `Reader`.
template <DescribedRecord Record>
Record Decode(std::string_view bytes, engine::HeapAllowance* allowance = nullptr) {
    Record record;
    Reader reader(bytes, allowance);
    Read(record, reader);
    return record;
}

/// Calls `visit(fieldNumber, member)` for every field of the record, in ascending order.
template <DescribedRecord Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
    uint32_t index = 0;
    ForEachMember(record, [&](std::string_view, auto& member) {
        if constexpr (requires { Record::kFieldNumbers; }) {
            static_assert(std::size(Record::kFieldNumbers) == boost::mp11::mp_size<MembersOf<Record>>::value);
            static_assert(std::ranges::is_sorted(Record::kFieldNumbers, std::less_equal{}), "must ascend");
            visit(Record::kFieldNumbers[index++], member);
        } else {
            visit(++index, member);
        }
    });
}

namespace detail {

template <class T>
concept Number = std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, float>;

template <Number T>
void WriteField(uint32_t number, T value, Writer& writer) {
    writer.Write(number, value);
}

inline void WriteField(uint32_t number, const Text& text, Writer& writer) {
    if (text.Exists())
        writer.WriteBytes(number, text);
}

inline void WriteField(uint32_t number, const std::string& text, Writer& writer) {
    if (!text.empty())
        writer.WriteBytes(number, text);
}

template <DescribedRecord Record>
void WriteField(uint32_t number, const Record& record, Writer& writer) {
    writer.WriteBytes(number, Encode(record));
}

template <DescribedRecord Record>
void WriteField(uint32_t number, const std::optional<Record>& record, Writer& writer) {
    if (record)
        WriteField(number, *record, writer);
}

template <class Element>
void WriteField(uint32_t number, const std::vector<Element>& list, Writer& writer) {
    for (const Element& element : list)
        WriteField(number, element, writer);
}

template <class Record, class Member>
bool IsOmitted([[maybe_unused]] uint32_t number, [[maybe_unused]] const Member& member) {
    if constexpr (Number<Member> && requires { Record::kOmittedWhenZero; })
        return member == 0 && std::ranges::count(Record::kOmittedWhenZero, number) > 0;
    return false;
}

template <Number T>
void ReadField(T& value, Reader& reader) {
    if constexpr (std::same_as<T, float>)
        value = reader.ReadFloat();
    else
        value = static_cast<T>(reader.ReadVarint());
}

template <std::derived_from<std::string> String>
void ReadField(String& text, Reader& reader) {
    const std::string_view bytes = reader.ReadBytes();
    reader.Spend(bytes.size());
    text = bytes;
}

template <DescribedRecord Record>
void ReadField(Record& record, Reader& reader) {
    Reader nested = reader.ReadMessage();
    Read(record, nested);
}

template <DescribedRecord Record>
void ReadField(std::optional<Record>& record, Reader& reader) {
    if (!record)
        record = Record();
    ReadField(*record, reader);
}

/// A list grows by doubling, and pays for the room that it takes before it takes it.
template <class Element>
Element& AddElement(std::vector<Element>& list, Reader& reader) {
    if (list.size() == list.capacity()) {
        const size_t more = std::max<size_t>(list.size(), 4);
        reader.Spend(more * sizeof(Element));
        list.reserve(list.size() + more);
    }
    return list.emplace_back();
}

template <class Element>
void ReadField(std::vector<Element>& list, Reader& reader) {
    if (Number<Element> && reader.IsLengthDelimited()) {
        Reader run = std::same_as<Element, float> ? reader.ReadPackedFloats() : reader.ReadPackedVarints();
        while (!run.AtEnd())
            ReadField(AddElement(list, run), run);
    } else {
        ReadField(AddElement(list, reader), reader);
    }
}

template <DescribedRecord Record>
bool ReadKnownField(Record& record, Reader& reader) {
    bool known = false;
    ForEachField(record, [&](uint32_t number, auto& member) {
        if (number == reader.FieldNumber()) {
            ReadField(member, reader);
            known = true;
        }
    });
    return known;
}

} // namespace detail

template <DescribedRecord Record>
void Write(const Record& record, Writer& writer) {
    ForEachField(record, [&](uint32_t number, const auto& member) {
        if (!detail::IsOmitted<Record>(number, member))
            detail::WriteField(number, member, writer);
    });
    if constexpr (std::derived_from<Record, Extensible>)
        writer.Append(record.m_unknownFields);
}

template <DescribedRecord Record>
void Read(Record& record, Reader& reader) {
    while (reader.NextField()) {
        if (detail::ReadKnownField(record, reader))
            continue;
        [[maybe_unused]] const std::string_view unknown = reader.SkipField();
        if constexpr (std::derived_from<Record, Extensible>) {
            reader.Spend(unknown.size());
            record.m_unknownFields += unknown;
        }
    }
}

} // namespace game::wire
