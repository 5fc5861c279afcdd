/*
 * Encrypts short data under an RSA public key given as XML. `EncryptWithKey` has `ParseKey` build
 * an OpenSSL key from the modulus and exponent, then encrypts a single block; `Encrypt` does so
 * with the deployment's key. `Own` holds the OpenSSL objects and `Require` checks the calls, so a
 * failed step throws and what was made before it is released.
 */
#include "foundation/ciphers/RSATool.h"

#include "engine/core/Files.h"
#include "engine/formats/Base64.h"
#include "foundation/Deployment.h"
#include "foundation/ciphers/OpenSsl.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

namespace game {
namespace {

using namespace openssl;

auto NumberOf(const pugi::xml_document& key, const char* name) {
    // An element that is absent reads as an empty string, so it ends at the same check as an empty
    // one.
    const std::string bytes = engine::FromBase64(key.child("RSAKeyValue").child_value(name));
    if (bytes.empty())
        throw std::invalid_argument(std::string("the RSA key has no ") + name);
    // Reads the bytes as a big-endian number, the order in which `RSAKeyValue` stores them.
    return Own(BN_bin2bn(In(bytes), static_cast<int>(bytes.size()), nullptr), BN_free);
}

auto ParseKey(std::string_view text) {
    pugi::xml_document xml;
    if (!xml.load_buffer(text.data(), text.size()))
        throw std::invalid_argument("the RSA key is not XML");
    const auto modulus = NumberOf(xml, "Modulus");
    const auto exponent = NumberOf(xml, "Exponent");

    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder only refers to the two numbers until `OSSL_PARAM_BLD_to_param` runs, so they
    // must live until then.
    Require(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) &&
            OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()));
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    // These calls report failure as zero or a negative number, and a negative one would pass for
    // true without the comparison.
    Require(EVP_PKEY_fromdata_init(context.get()) > 0 &&
            EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) > 0);
    return Own(key, EVP_PKEY_free);
}

} // namespace

const std::string& RSATool::PublicKey() {
    return Deployment::Get().rsaPublicKey;
}

std::string RSATool::Encrypt(std::string_view dataToEncrypt, bool /*doOAEPPadding*/) {
    return EncryptWithKey(dataToEncrypt, PublicKey());
}

std::string RSATool::EncryptWithKey(std::string_view data, std::string_view publicKey) {
    const auto key = ParseKey(publicKey);
    const auto context = Own(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    // Goes in as the room in `block` and comes back as the bytes written. A 2048-bit key gives 256
    // bytes, of which OAEP with SHA-1 takes 2 * 20 + 2 = 42, leaving 214 for data.
    size_t size = EVP_PKEY_get_size(key.get());
    std::string block(size, '\0');
    Require(EVP_PKEY_encrypt_init(context.get()) > 0 &&
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) > 0 &&
            EVP_PKEY_encrypt(context.get(), Out(block), &size, In(data), data.size()) > 0);
    return block;
}

std::string RSATool::ReadKeyFile(const std::filesystem::path& filePath) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::optional<std::string> text = engine::Files::Read(filePath);
    if (!text)
        throw std::runtime_error("cannot read " + filePath.string());
    // Skips a leading byte order mark, so the result begins with the key's own text.
    return text->substr(text->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

} // namespace game
