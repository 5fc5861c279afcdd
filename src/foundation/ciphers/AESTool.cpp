/*
 * Runs AES in CBC mode over strings through OpenSSL. `Encrypt` first fills the text up to whole
 * blocks, while `Decrypt` takes the data as it comes; both then go through `Transform`, which
 * checks the sizes, picks the cipher by key length and works in place on its own copy.
 */
#include "foundation/ciphers/AESTool.h"

#include "foundation/ciphers/OpenSsl.h"

#include <openssl/evp.h>

namespace game {
namespace {

constexpr size_t kBlockSize = 16;

enum class EDirection { Decrypt, Encrypt };

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    }
}

std::string Transform(EDirection direction, std::string blocks, std::string_view key, std::string_view iv) {
    using namespace openssl;
    if (iv.size() != kBlockSize)
        throw std::invalid_argument("an AES IV has 16 bytes");
    // OpenSSL takes the length as an `int`, hence the range check.
    if (blocks.size() % kBlockSize != 0 || !std::in_range<int>(blocks.size()))
        throw std::invalid_argument("the data is no whole number of AES blocks, or too long");
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    // Padding is turned off after the init call, which resets the context. Without it, whole
    // blocks come out at the length they went in, so the output fits over the input and no final
    // call is needed.
    Require(EVP_CipherInit(context.get(), CipherFor(key), In(key), In(iv), direction == EDirection::Encrypt) &&
            EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
            EVP_CipherUpdate(context.get(), Out(blocks), &written, In(blocks), static_cast<int>(blocks.size())));
    return blocks;
}

} // namespace

std::string AESTool::Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    std::string padded(bytes);
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16 and none stay none.
    padded.resize((bytes.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    return Transform(EDirection::Encrypt, std::move(padded), key, iv);
}

std::string AESTool::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return Transform(EDirection::Decrypt, std::string(data), key, iv);
}

} // namespace game
