/*
 * Turns spaced hex digits into the bytes that the codec tests expect or feed in.
 */
#pragma once

#include <sstream>
#include <string>

/// "08 01" as two bytes.
inline std::string Hex(const std::string& digits) {
    std::istringstream stream(digits);
    std::string bytes;
    for (int byte = 0; stream >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}
