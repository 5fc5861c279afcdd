#pragma once

#include "net/messages/Envelopes.h"

namespace game {

/// What precedes every body on the wire: three little-endian 32-bit numbers.
struct CSMsgHead {
    static constexpr size_t kSize = 12;

    uint32_t PkgLength = 0; ///< Of the body alone.
    int32_t CmdID = 0;
    uint32_t MsgSeq = 0;

    /// Reads the start of `buf`, which holds a head at least. Every version has the same head; the result is 0.
    int unpack(std::string_view buf, int ver = csproto::Consts::CS_PROTO_VERSION);
    std::string ToByte() const;

    uint64_t PacketSize() const { return uint64_t{kSize} + PkgLength; }
};

/// The longest packet, head included, that the client takes.
inline constexpr size_t MaxPacketSize = 262'144;
inline constexpr size_t MinPacketSize = CSMsgHead::kSize;

struct CSMsgRequest {
    CSMsgHead Head;
    csproto::CSMsgReqBody Body;
};

struct CSMsgResponse {
    CSMsgHead Head;
    csproto::CSMsgResBody Body;
};

/// Turns requests into packets and packets into responses, for either transport.
class PacketCodec {
public:
    PacketCodec();

    /// Enciphers or deciphers in place. Every body starts the keystream anew.
    static void Cipher(std::string& bytes, std::string_view skey);

    std::string EncodePacket(const CSMsgRequest& request) const;
    /// The packet at the start of `bytes`, which hold all of it. A body that does not decode is logged.
    std::optional<CSMsgResponse> DecodePacket(std::string_view bytes) const;

    int32_t GS_CLIENT_ENCRYPT = 1; ///< Any other value means plain bodies.

private:
    std::string m_key;
};

/// Error lines that start with `prefix`: the error's message, its type and, when it has one, the message of its cause.
/// An exception carries no stack trace, so its type stands in for one.
void LogNetError(std::string_view prefix, const std::exception& error);

} // namespace game
