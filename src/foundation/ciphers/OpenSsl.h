#pragma once

// What the cipher helpers share in calling OpenSSL. For their .cpp files only.

#include <openssl/err.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game::openssl {

/// Throws OpenSSL's own account of the failure.
inline void Require(bool succeeded) {
    if (succeeded)
        return;
    const char* reason = ERR_reason_error_string(ERR_peek_error());
    ERR_clear_error();
    throw std::runtime_error(reason ? reason : "OpenSSL failed");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* created, void (*release)(T*)) {
    Require(created != nullptr);
    return {created, release};
}

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace game::openssl
