/*
 * Pulls protobuf wire-format fields one by one from a byte view that shrinks at the front as it is
 * consumed. `NextField` decodes a header into a number and a wire type; the caller must then read
 * or skip the value before calling it again, because the next header is taken from wherever the
 * view then begins. Nested messages, groups and packed runs get readers of their own over the same
 * bytes and the same allowance. Malformed input ends in an `Error`.
 */
#include "data/wire/Reader.h"

#include <fmt/format.h>
#include <protozero/byteswap.hpp>
#include <protozero/config.hpp>
#include <protozero/varint.hpp>

#include <cstring>

namespace game::wire {

namespace {
constexpr uint64_t kMaxFieldNumber = (1u << 29) - 1;
}

bool Reader::NextField() {
    if (AtEnd())
        return false;
    m_fieldStart = m_rest.data();
    // A header of 26 gives field 3 (26 >> 3) with wire type 2 (26 & 7), which is length-delimited.
    const uint64_t header = TakeVarint();
    const uint64_t number = header >> 3;
    if (number == 0 || number > kMaxFieldNumber)
        throw Error(fmt::format("{} is no field number", number));
    m_number = static_cast<uint32_t>(number);
    m_type = static_cast<EWireType>(header & 7);
    return true;
}

uint64_t Reader::ReadVarint() {
    Expect(EWireType::Varint);
    return TakeVarint();
}

float Reader::ReadFloat() {
    Expect(EWireType::Fixed32);
    float value = 0;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
#if PROTOZERO_BYTE_ORDER != PROTOZERO_LITTLE_ENDIAN
    protozero::byteswap_inplace(&value);
#endif
    return value;
}

std::string_view Reader::ReadBytes() {
    Expect(EWireType::LengthDelimited);
    return Take(TakeVarint());
}

Reader Reader::ReadMessage() {
    return Nested(ReadBytes());
}

Reader Reader::ReadPacked(EWireType elementType) {
    Reader run(ReadBytes(), m_allowance);
    run.m_number = m_number;
    // Packed elements have no headers, so the type is preset to let `Expect` pass without a
    // `NextField`.
    run.m_type = elementType;
    return run;
}

std::string_view Reader::SkipField() {
    switch (m_type) {
    case EWireType::Varint: TakeVarint(); break;
    case EWireType::Fixed64: Take(8); break;
    case EWireType::LengthDelimited: ReadBytes(); break;
    case EWireType::StartGroup: SkipGroup(); break;
    case EWireType::Fixed32: Take(4); break;
    // Also reached by an end-group marker that closes no open group or carries another group's
    // number.
    default: throw Error(fmt::format("field {} has the invalid wire type {}", m_number, static_cast<int>(m_type)));
    }
    // Starts at the header, so the bytes can be kept and written back as a complete field.
    return {m_fieldStart, m_rest.data()};
}

void Reader::SkipGroup() {
    // A group has no length prefix, so the nested reader gets all remaining bytes and hands back
    // what follows the matching end marker.
    Reader group = Nested(m_rest);
    while (group.NextField()) {
        if (group.m_type == EWireType::EndGroup && group.m_number == m_number) {
            m_rest = group.m_rest;
            return;
        }
        group.SkipField();
    }
    throw Error(fmt::format("the group of field {} never ends", m_number));
}

Reader Reader::Nested(std::string_view bytes) const {
    if (m_depth >= kMaxDepth)
        throw Error(fmt::format("messages are nested more than {} deep", kMaxDepth));
    Reader nested(bytes, m_allowance);
    nested.m_depth = m_depth + 1;
    return nested;
}

void Reader::Spend(size_t bytes) {
    if (m_allowance && !m_allowance->Spend(bytes))
        throw Error("it holds far more than its size can account for");
}

void Reader::Expect(EWireType type) const {
    if (m_type != type) {
        throw Error(fmt::format("field {} has wire type {} where {} is declared", m_number, static_cast<int>(m_type),
                                static_cast<int>(type)));
    }
}

uint64_t Reader::TakeVarint() {
    const char* position = m_rest.data();
    const char* const end = position + m_rest.size();
    try {
        const uint64_t value = protozero::decode_varint(&position, end);
        m_rest = {position, end};
        return value;
    } catch (const protozero::exception&) {
        throw Error("a varint is cut off or too long");
    }
}

std::string_view Reader::Take(uint64_t count) {
    // Checked at 64 bits before `substr`, which would silently shorten a count that is too long.
    if (count > m_rest.size())
        throw Error(fmt::format("field {} runs past the end of its message", m_number));
    const std::string_view taken = m_rest.substr(0, count);
    m_rest.remove_prefix(count);
    return taken;
}

} // namespace game::wire
