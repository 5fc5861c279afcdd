#pragma once

#include "engine/formats/HeapAllowance.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace game::wire {

/// Bytes that are no valid encoding, or a value that has none.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks the fields of one message. Made for untrusted bytes: every length, wire type and depth is checked, and a
/// fault throws `Error`. The bytes, and the allowance if any, must outlive the reader.
class Reader {
public:
    static constexpr int kMaxDepth = 32;

    /// What is read into is paid for out of `allowance`, when there is one, and the nested messages share it.
    explicit Reader(std::string_view bytes, engine::HeapAllowance* allowance = nullptr)
        : m_rest(bytes), m_allowance(allowance) {}

    /// Moves to the next field, whose value must then be read or skipped. False at the end of the message.
    bool NextField();
    uint32_t FieldNumber() const { return m_number; }
    bool IsLengthDelimited() const { return m_type == EWireType::LengthDelimited; }
    bool AtEnd() const { return m_rest.empty(); }

    uint64_t ReadVarint();
    float ReadFloat();
    std::string_view ReadBytes();
    Reader ReadMessage();

    /// A reader over a packed run, to be read with `ReadVarint` or `ReadFloat` until `AtEnd`.
    Reader ReadPackedVarints() { return ReadPacked(EWireType::Varint); }
    Reader ReadPackedFloats() { return ReadPacked(EWireType::Fixed32); }

    /// Passes over the value and returns the whole field, header included.
    std::string_view SkipField();

    /// Pays for `bytes` that the record being read takes; throws `Error` when the allowance is spent.
    void Spend(size_t bytes);

private:
    enum class EWireType { Varint, Fixed64, LengthDelimited, StartGroup, EndGroup, Fixed32 };

    Reader Nested(std::string_view bytes) const;
    Reader ReadPacked(EWireType elementType);
    void SkipGroup();
    void Expect(EWireType type) const;
    uint64_t TakeVarint();
    std::string_view Take(uint64_t count);

    std::string_view m_rest;
    engine::HeapAllowance* m_allowance;
    const char* m_fieldStart = nullptr;
    uint32_t m_number = 0;
    EWireType m_type = EWireType::Varint;
    int m_depth = 0;
};

} // namespace game::wire
