#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::wire {

/// Collects the fields of one message.
class Writer {
public:
    void Write(uint32_t number, int32_t value);
    void Write(uint32_t number, uint32_t value);
    void Write(uint32_t number, float value);

    /// A text, or the bytes of a nested message; written even when empty.
    void WriteBytes(uint32_t number, std::string_view bytes);

    /// Fields that are encoded already.
    void Append(std::string_view fields) { m_bytes += fields; }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace game::wire
