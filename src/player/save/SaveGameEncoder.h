#pragma once

#include <string>
#include <string_view>

namespace game {

/// Enciphers a text as another text. Both directions throw when they cannot.
class ISaveGameEncoder {
public:
    virtual ~ISaveGameEncoder() = default;
    virtual std::string Encode(std::string_view text, std::string_view password) const = 0;
    virtual std::string Decode(std::string_view text, std::string_view password) const = 0;
};

/// AES-256-GCM under a key stretched from the password, as the Base64 of salt, cipher text and tag. A wrong password
/// or a changed byte is noticed; an empty password is refused.
class SaveGameAesEncoder final : public ISaveGameEncoder {
public:
    /// A text opens only with the number of rounds that it was enciphered with.
    explicit SaveGameAesEncoder(int stretchRounds = 100'000) : m_stretchRounds(stretchRounds) {}

    std::string Encode(std::string_view text, std::string_view password) const override;
    std::string Decode(std::string_view text, std::string_view password) const override;

private:
    int m_stretchRounds;
};

} // namespace game
