#pragma once

#include "engine/core/Value.h"

namespace engine {

/// Reads an object graph in the published MS-NRBF format as plain data; nothing that the stream names is constructed.
/// An object becomes a map of its members, with its class's name under "$type". An array becomes a list (a flat
/// one, whatever its rank), and so does the class library's generic list. An enumeration becomes its number.
/// Throws a `ContentError` for a stream that is truncated, malformed, cyclic, too deep or out of all proportion:
/// reading one keeps no more than 8 MB and 64 bytes for each byte of the stream, records and values together.
Value ReadNrbf(std::string_view bytes);

/// Whether `value` is an object of that class, in whichever namespace.
bool IsNrbfObject(const Value& value, std::string_view className);

namespace nrbf {

enum class ERecord : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class EType : uint8_t { Primitive, String, Object, SystemClass, Class, ObjectArray, StringArray, PrimitiveArray };

enum class EPrimitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";

} // namespace nrbf

} // namespace engine
