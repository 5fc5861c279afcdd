/*
 * Enciphers short texts with AES-256-GCM through OpenSSL. Both directions work on a box, a single
 * string of nonce, tag and body: Seal fills one and encodes it, Open decodes one, and Transform
 * changes the body in place under the host's key.
 */
#include "engine/host/Secrets.h"

#include "engine/formats/Base64.h"
#include "engine/host/Host.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

/// It is followed by the Base64 of the nonce, the tag and the enciphered bytes.
constexpr std::string_view kMark = "{aes-gcm}";
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr size_t kHeadSize = kNonceSize + kTagSize;

enum class EDirection { Open, Seal };

unsigned char* BytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Works in place on what follows the head of `box`. Sealing writes the tag, and opening checks it.
bool Transform(std::string& box, EDirection direction) {
    std::optional<std::string> key = Host::Current().SecretKey();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const bool seal = direction == EDirection::Seal;
    unsigned char* const nonce = BytesOf(box);
    unsigned char* const tag = nonce + kNonceSize;
    unsigned char* const body = tag + kTagSize;
    // The box must hold at least the head, or this subtraction would wrap. A box of 33 bytes has a
    // body of 5.
    int size = static_cast<int>(box.size() - kHeadSize);
    // The order is fixed by GCM: opening needs the tag before the final step, which compares it,
    // while sealing can fetch it only afterwards. The body keeps its length, so the final step
    // adds no bytes.
    return key && cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, BytesOf(*key), nonce, seal) &&
           EVP_CipherUpdate(cipher.get(), body, &size, body, size) &&
           (seal || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) > 0) &&
           EVP_CipherFinal_ex(cipher.get(), body + size, &size) > 0 &&
           (!seal || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) > 0);
}

} // namespace

std::optional<std::string> Secrets::Seal(std::string_view secret) {
    std::string box = std::string(kHeadSize, '\0').append(secret);
    // Two texts under the same key must not share a nonce, so each seal draws a new one.
    if (RAND_bytes(BytesOf(box), kNonceSize) != 1 || !Transform(box, EDirection::Seal))
        return std::nullopt;
    return std::string(kMark) + ToBase64(box);
}

bool Secrets::IsSealed(std::string_view text) {
    return text.starts_with(kMark);
}

std::optional<std::string> Secrets::Open(std::string_view text) {
    if (!IsSealed(text))
        return std::nullopt;
    try {
        std::string box = FromBase64(text.substr(kMark.size()));
        // After a failed check the body already holds unverified plaintext, so the box is dropped.
        if (box.size() < kHeadSize || !Transform(box, EDirection::Open))
            return std::nullopt;
        return box.substr(kHeadSize);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace engine
