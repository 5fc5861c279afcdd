// Only OpenSSL's older interface lets a test choose its random bytes in a few lines.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "data/Bytes.h"
#include "engine/formats/Base64.h"
#include "foundation/ciphers/AESTool.h"
#include "foundation/ciphers/OpenSsl.h"
#include "foundation/ciphers/RC4Crypt.h"
#include "foundation/ciphers/RSATool.h"
#include "foundation/ciphers/SHA256Tool.h"
#include "support/EngineTest.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

namespace game {
namespace {

using namespace openssl;

/// Hexadecimal digits without blanks, as the standards print them.
std::string Vector(const std::string& digits) {
    std::string spaced;
    // Hex is given its bytes apart, so "0a0b" becomes "0a 0b " first.
    for (size_t at = 0; at < digits.size(); at += 2)
        spaced += digits.substr(at, 2) + ' ';
    return Hex(spaced);
}

// The keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256. The text fills two whole
// blocks, so the second one also shows that blocks are chained, and no padding is involved.
TEST(AESTool, MatchesTheVectorsOfNistSp80038a) {
    const std::string iv = Vector("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Vector("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::pair<const char*, const char*> vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    };
    for (const auto& [key, cipher] : vectors) {
        EXPECT_EQ(AESTool::Encrypt(plain, Vector(key), iv), Vector(cipher));
        EXPECT_EQ(AESTool::Decrypt(Vector(cipher), Vector(key), iv), plain);
    }
}

TEST(AESTool, PadsWithZerosAndRefusesWrongLengths) {
    const std::string block(16, 'k');
    EXPECT_EQ(AESTool::Encrypt("", block, block), "");
    // 17 bytes are padded to 32. Nothing records the true length, so decrypting gives the 15 zeros
    // back too, and a caller has to know where its data ends.
    EXPECT_EQ(AESTool::Decrypt(AESTool::Encrypt(block + 'x', block, block), block, block),
              block + 'x' + std::string(15, '\0'));
    EXPECT_THROW(AESTool::Encrypt(block, "short", block), std::invalid_argument);
    EXPECT_THROW(AESTool::Encrypt(block, block, "short"), std::invalid_argument);
    EXPECT_THROW(AESTool::Decrypt("short", block, block), std::invalid_argument);
}

// RC4 combines its keystream with the data by exclusive or, so encrypting zeros yields the
// keystream itself. The second vector follows directly on the first, so the cipher has to keep its
// position between calls.
TEST(RC4, MatchesTheKeystreamOfRfc6229) {
    const std::string key = Vector("0102030405");
    RC4Crypt cipher(key);
    for (const char* expected : {"b2396305f03dc027ccc3524a0a1118a8", "6982944f18fc82d589c403a47a0d0919"}) {
        std::string zeros(16, '\0');
        EXPECT_EQ(cipher.EncryptByte(zeros), Vector(expected));
    }

    // The expected bytes stand at offset 256 of the same keystream, so the stream has to skip that
    // many before it begins.
    RC4Stream stream(key, 256);
    std::string message(16, '\0');
    EXPECT_EQ(stream.write(message), Vector("1cfcf62b03eddb641d77dfcf7f8d8c93"));
    // The message was encrypted in place above, and reading turns it back into zeros. That works
    // only if reading and writing each keep their own position; with a shared one, reading would
    // be 16 bytes too far on.
    EXPECT_EQ(stream.read(message), std::string(16, '\0'));
    EXPECT_THROW(RC4Crypt(""), std::invalid_argument);
}

TEST(SHA256Tool, DigestsTheTextAsAscii) {
    EXPECT_EQ(SHA256Tool::Sha256("abc"), Vector("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Each character outside ASCII becomes one question mark, however many bytes it has in UTF-8:
    // three for the first here and two for the second.
    EXPECT_EQ(SHA256Tool::Sha256("a海é"), SHA256Tool::Sha256("a\?\?"));
}

TEST(RSATool, MatchesTheOaepExampleOfPkcs1) {
    // OAEP mixes a random seed into each encryption, so the published result appears only with the
    // published seed of 20 bytes. The method is static because OpenSSL keeps the pointer to it,
    // and the 1 reports success.
    static const RAND_METHOD fixedSeed{.bytes = [](unsigned char* bytes, int count) {
        Vector("aafd12f659cae63489b479e5076ddec2f06cb58f").copy(reinterpret_cast<char*>(bytes), count);
        return 1;
    }};
    const std::string modulus = Vector("bbf82f090682ce9c2338ac2b9da871f7368d07eed41043a440d6b6f07454f51f"
                                       "b8dfbaaf035c02ab61ea48ceeb6fcd4876ed520d60e1ec4619719d8a5b8b807f"
                                       "afb8e0a3dfc737723ee6b4b7d93a2584ee6a649d060953748834b2454598394e"
                                       "e0aab12d7b61a51f527a9a41f6c1687fe2537298ca2a8f5946f8e5fd091dbdcb");
    // "EQ==" is the single byte 0x11, which makes the public exponent 17.
    const std::string key =
        "<RSAKeyValue><Modulus>" + engine::ToBase64(modulus) + "</Modulus><Exponent>EQ==</Exponent></RSAKeyValue>";
    RAND_set_rand_method(&fixedSeed);
    EXPECT_EQ(RSATool::EncryptWithKey(Vector("d436e99569fd32a7c8a05bbc90d32c49"), key),
              Vector("1253e04dc0a5397bb44a7ab87e9bf2a039a33d1e996fc82a94ccd30074c95df7"
                     "63722017069e5268da5d1c0b4f872cf653c11df82314a67968dfeae28def04bb"
                     "6d84b1c31d654a1970e5783bd6eb96a024c2ca2f4a90fe9f2ef5c9c140e5bb48"
                     "da9536ad8700c84fc9130adea74e558d51a74ddf85d8b50de96838d6063e0955"));
    // The method holds for the whole process, so later tests would get the fixed bytes as well. A
    // null pointer brings the default back, and EXPECT_EQ lets a mismatch still get this far.
    RAND_set_rand_method(nullptr);
}

using RSATest = support::EngineTest;

TEST_F(RSATest, TheOwnerOfTheKeyReadsWhatWasEncrypted) {
    const auto pair = Own(EVP_RSA_gen(2048), EVP_PKEY_free);
    // OpenSSL allocates the number because the pointer is null, and Own then frees it.
    BIGNUM* number = nullptr;
    ASSERT_TRUE(EVP_PKEY_get_bn_param(pair.get(), OSSL_PKEY_PARAM_RSA_N, &number));
    // A modulus of 2048 bits fills exactly 256 bytes, so BN_bn2bin leaves no gap at either end.
    std::string modulus(256, '\0');
    BN_bn2bin(Own(number, BN_free).get(), Out(modulus));
    // "AQAB" is 65537, the exponent that EVP_RSA_gen uses. The file begins with a byte order mark,
    // which ReadKeyFile has to drop.
    ASSERT_FALSE(engine::Files::Replace(DataFolder() / "key.xml",
                                        "\xEF\xBB\xBF<RSAKeyValue><Modulus>" + engine::ToBase64(modulus) +
                                            "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"));

    const std::string key = RSATool::ReadKeyFile(DataFolder() / "key.xml");
    EXPECT_THAT(key, testing::StartsWith("<RSAKeyValue>"));
    const std::string block = RSATool::EncryptWithKey("secret", key);
    const auto context = Own(EVP_PKEY_CTX_new(pair.get(), nullptr), EVP_PKEY_CTX_free);
    std::string plain(256, '\0');
    // Goes in as the room in the buffer and comes out as the length of the decrypted text.
    size_t size = plain.size();
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING);
    ASSERT_GT(EVP_PKEY_decrypt(context.get(), Out(plain), &size, In(block), block.size()), 0);
    EXPECT_EQ(plain.substr(0, size), "secret");
}

TEST_F(RSATest, RefusesTooMuchDataAndKeysThatAreNone) {
    // OAEP with SHA-1 takes two digests of 20 bytes and 2 more from the block: 256 - 42 leaves 214
    // bytes for data, so 215 are too many.
    EXPECT_EQ(RSATool::Encrypt(std::string(214, 'x'), false).size(), 256u);
    EXPECT_THROW(RSATool::Encrypt(std::string(215, 'x'), false), std::runtime_error);
    // In turn: no XML at all, no modulus, a modulus that is not Base64, and one that decodes to a
    // single zero byte.
    for (const char* key : {"", "<RSAKeyValue/>", "<RSAKeyValue><Modulus>!</Modulus></RSAKeyValue>",
                            "<RSAKeyValue><Modulus>AA==</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"})
        EXPECT_THROW(RSATool::EncryptWithKey("x", key), std::exception) << key;
    EXPECT_THROW(RSATool::ReadKeyFile(DataFolder() / "missing"), std::runtime_error);
}

} // namespace
} // namespace game
