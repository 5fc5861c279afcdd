#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The RC4 stream cipher. It is long broken: use it only where a peer speaks it.
class RC4Crypt {
public:
    /// Throws `std::invalid_argument` for an empty key.
    explicit RC4Crypt(std::string_view key);

    /// In place. The keystream goes on from call to call.
    std::string& EncryptByte(std::string& data);
    std::string& DecryptByte(std::string& data) { return EncryptByte(data); }

private:
    std::array<uint8_t, 256> m_state;
    uint8_t m_x = 0;
    uint8_t m_y = 0;
};

/// One end of a two-way stream: a keystream for each direction, both under the same key.
class RC4Stream {
public:
    /// Both keystreams start `drop` bytes in.
    RC4Stream(std::string_view key, uint16_t drop);

    std::string& write(std::string& message) { return m_writer.EncryptByte(message); }
    std::string& read(std::string& message) { return m_reader.DecryptByte(message); }

private:
    RC4Crypt m_reader;
    RC4Crypt m_writer;
};

} // namespace game
