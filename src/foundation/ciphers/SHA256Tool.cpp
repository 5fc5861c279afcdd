#include "foundation/ciphers/SHA256Tool.h"

#include "foundation/ciphers/OpenSsl.h"

#include <openssl/sha.h>

namespace game {

std::string SHA256Tool::Sha256(std::string_view text) {
    std::string ascii;
    for (const unsigned char byte : text) {
        const bool continuesACharacter = (byte & 0xC0) == 0x80;
        if (!continuesACharacter)
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    openssl::Require(SHA256(openssl::In(ascii), ascii.size(), openssl::Out(digest)) != nullptr);
    return digest;
}

} // namespace game
