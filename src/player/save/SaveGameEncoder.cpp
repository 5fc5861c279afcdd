/*
 * Turns a text into a password-protected one and back. Encode draws a fresh salt, stretches the
 * password with it into key and nonce, runs the cipher, and packs salt, cipher text and tag into
 * Base64. Decode cuts the same three parts out again and repeats the stretch with the stored salt.
 * Both share RunCipher, and each failure is thrown through Require.
 */
#include "player/save/SaveGameEncoder.h"

#include "engine/formats/Base64.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace game {

namespace {

constexpr int kSaltSize = 16;
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class EDirection { Decipher, Encipher };

/// The key, then the nonce.
using Secret = std::array<unsigned char, kKeySize + kNonceSize>;

void Require(bool succeeded, const char* complaint = "The save cipher failed") {
    if (!succeeded)
        throw std::runtime_error(complaint);
}

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Every text has its own salt, and so its own key and nonce. One SHA-512 block holds both.
Secret Stretch(std::string_view password, std::string salt, int rounds) {
    Require(!password.empty(), "No password is set for the save cipher");
    Secret secret;
    // The block has 64 bytes and 32 + 12 = 44 are taken; a Secret above 64 would need a second,
    // equally slow block.
    Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), BytesOf(salt), kSaltSize, rounds,
                              EVP_sha512(), sizeof secret, secret.data()));
    return secret;
}

/// Runs the cipher over `data` in place. Enciphering fills `tag`; deciphering checks it.
void RunCipher(EDirection direction, const Secret& secret, std::string& data, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const bool encipher = direction == EDirection::Encipher;
    int written = 0;
    // GCM takes a 12-byte nonce by default, so no length is set; another kNonceSize would need
    // that call.
    Require(cipher &&
            EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, &secret[0], &secret[kKeySize], encipher));
    Require(EVP_CipherUpdate(cipher.get(), BytesOf(data), &written, BytesOf(data), static_cast<int>(data.size())));
    // The expected tag must be in place before the final step, which compares it. When
    // enciphering, the tag exists only after that step.
    if (!encipher)
        Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()) > 0);
    // When deciphering, `data` already holds unchecked text here; the throw keeps it from reaching
    // the caller.
    Require(EVP_CipherFinal_ex(cipher.get(), BytesOf(data), &written) > 0, "The password is wrong or the save damaged");
    if (encipher)
        Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag.data()) > 0);
}

} // namespace

std::string SaveGameAesEncoder::Encode(std::string_view text, std::string_view password) const {
    std::string salt(kSaltSize, '\0');
    Require(RAND_bytes(BytesOf(salt), kSaltSize) > 0);
    std::string data(text);
    std::string tag(kTagSize, '\0');
    RunCipher(EDirection::Encipher, Stretch(password, salt, m_stretchRounds), data, tag);
    return engine::ToBase64(salt + data + tag);
}

std::string SaveGameAesEncoder::Decode(std::string_view text, std::string_view password) const {
    const std::string sealed = engine::FromBase64(text);
    // Without this check the size computed below would wrap around. Exactly 32 bytes is an empty
    // text; 132 bytes give 100 of data from offset 16 and the tag from offset 116.
    Require(sealed.size() >= kSaltSize + kTagSize, "The enciphered save is cut off");
    std::string data = sealed.substr(kSaltSize, sealed.size() - kSaltSize - kTagSize);
    std::string tag = sealed.substr(sealed.size() - kTagSize);
    RunCipher(EDirection::Decipher, Stretch(password, sealed.substr(0, kSaltSize), m_stretchRounds), data, tag);
    return data;
}

} // namespace game
