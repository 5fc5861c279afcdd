#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

/// What is needed to declare a record that travels as Protocol Buffers. The codec itself is in Codec.h.
///
/// A record is a struct with a `BOOST_DESCRIBE_STRUCT` list. The type of a member decides when it is written:
///
/// | Member                           | Written                                |
/// |----------------------------------|----------------------------------------|
/// | `int32_t`, `uint32_t`, `float`   | always                                 |
/// | `wire::Text`                     | when it exists, even if empty          |
/// | `std::string`                    | when it is not empty                   |
/// | `std::optional<Record>`          | when present                           |
/// | `std::vector` of number / record | once per element; also read packed     |
///
/// Fields are numbered from 1 in list order. Two optional static members of the record change the rules:
///
///     static constexpr uint32_t kFieldNumbers[] = {10001, 10003};  // ascending, one per member
///     static constexpr uint32_t kOmittedWhenZero[] = {1};          // numbers of the fields
namespace game::wire {

/// A text field. It reads as an ordinary string, and remembers whether it was given at all: an absent text is empty
/// too, but only one that exists is written.
class Text : public std::string {
public:
    Text() = default;
    Text(std::string text) : std::string(std::move(text)), m_given(true) {}
    Text(std::string_view text) : Text(std::string(text)) {}
    Text(const char* text) : Text(std::string(text)) {}

    bool Exists() const { return m_given || !empty(); }

private:
    bool m_given = false;
};

/// Base of the records that keep the fields they do not know and write them back after their own. Other records
/// skip such fields.
struct Extensible {
    std::string m_unknownFields; ///< As they arrived, headers included.
};

} // namespace game::wire
