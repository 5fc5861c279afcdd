#pragma once

#include <cstring>
#include <string>
#include <type_traits>

namespace support::nrbf {

/// Spells an object stream out by hand: a char is a byte, a number as many as its type takes, a `std::string` its bytes
/// as they are, and any other text has its one-byte length before it.
template <class... Fields>
std::string Bytes(const Fields&... fields) {
    std::string bytes;
    const auto put = [&]<class T>(const T& field) {
        if constexpr (std::is_same_v<T, std::string>)
            bytes += field;
        else if constexpr (std::is_arithmetic_v<T>)
            bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
        else
            bytes += static_cast<char>(std::strlen(field)) + std::string(field);
    };
    (put(fields), ...);
    return bytes;
}

/// `records` between the head of a stream whose root is the record 1 and its end.
inline std::string Stream(const std::string& records) {
    return Bytes('\0', 1, -1, 1, 0) + records + '\x0B';
}

} // namespace support::nrbf
