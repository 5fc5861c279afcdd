#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

/// RSA with OAEP padding (SHA-1). A key is an `RSAKeyValue` element with `Modulus` and `Exponent` in Base64.
struct RSATool {
    /// The deployment's.
    static const std::string& PublicKey();

    /// Under the deployment's key, and with OAEP whatever the flag says.
    static std::string Encrypt(std::string_view dataToEncrypt, bool doOAEPPadding);
    /// Throws for a key that is none, and for more data than one block holds: 214 bytes under 2048 bits.
    static std::string EncryptWithKey(std::string_view data, std::string_view publicKey);

    /// Throws when the file cannot be read.
    static std::string ReadKeyFile(const std::filesystem::path& filePath);
};

} // namespace game
