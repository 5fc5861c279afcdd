#include "engine/formats/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

namespace {

/// Runs one of OpenSSL's block coders, which return the size of their output or -1.
std::string Convert(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input) {
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0)
        throw std::invalid_argument("The text is not Base64");
    output.resize(size);
    return output;
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    return Convert(EVP_EncodeBlock, bytes);
}

std::string FromBase64(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    // OpenSSL takes a block of padding alone, which stands for no bytes at all.
    if (text.ends_with("==="))
        throw std::invalid_argument("The text is not Base64");
    std::string bytes = Convert(EVP_DecodeBlock, text);
    // OpenSSL decodes the padding too.
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

} // namespace engine
