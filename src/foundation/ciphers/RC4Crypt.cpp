/*
 * Implements RC4: the constructor shuffles a 256-byte state by the key, and `EncryptByte` goes on
 * shuffling it while XORing bytes from it into the data, so an equal state undoes the change.
 * `RC4Stream` holds two such states, which advance independently.
 */
#include "foundation/ciphers/RC4Crypt.h"

#include <numeric>
#include <stdexcept>

namespace game {

// All indices are bytes, so they wrap round the state by themselves.

RC4Crypt::RC4Crypt(std::string_view key) {
    if (key.empty())
        throw std::invalid_argument("an RC4 key needs at least one byte");
    std::iota(m_state.begin(), m_state.end(), uint8_t{0});
    uint8_t j = 0;
    for (size_t i = 0; i < m_state.size(); ++i) {
        // A short key is repeated to cover all 256 steps.
        j += m_state[i] + static_cast<uint8_t>(key[i % key.size()]);
        std::swap(m_state[i], m_state[j]);
    }
}

std::string& RC4Crypt::EncryptByte(std::string& data) {
    for (char& byte : data) {
        m_y += m_state[++m_x];
        std::swap(m_state[m_x], m_state[m_y]);
        byte ^= m_state[static_cast<uint8_t>(m_state[m_x] + m_state[m_y])];
    }
    return data;
}

RC4Stream::RC4Stream(std::string_view key, uint16_t drop) : m_reader(key), m_writer(key) {
    // The content is irrelevant: running one string through both ciphers moves each keystream on
    // by `drop` bytes.
    std::string dropped(drop, ' ');
    read(write(dropped));
}

} // namespace game
