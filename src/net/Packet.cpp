/*
 * Turns a request into a packet, a head followed by the enciphered body, and a packet back into a
 * response. The head stays plain, because its length is needed to cut out the body before
 * deciphering. A bad body is logged and gives no response, but too few bytes for a head throw to
 * the caller.
 */
#include "net/Packet.h"

#include "foundation/Deployment.h"
#include "foundation/ciphers/RC4Crypt.h"
#include "foundation/logging/Debugger.h"

#include <boost/endian/conversion.hpp>

namespace game {
namespace {

std::optional<std::string> CauseOf(const std::exception& error) {
    try {
        // Does nothing when no exception is nested, and control then reaches `nullopt`. Only the
        // first nested level is reported.
        std::rethrow_if_nested(error);
    } catch (const std::exception& cause) {
        return cause.what();
    } catch (...) {
        return "an error of an unknown type";
    }
    return std::nullopt;
}

} // namespace

int CSMsgHead::unpack(std::string_view buf, int /*ver*/) {
    if (buf.size() < kSize)
        throw std::invalid_argument("too few bytes for a packet's head");
    const auto* bytes = reinterpret_cast<const unsigned char*>(buf.data());
    PkgLength = boost::endian::load_little_u32(bytes);
    CmdID = boost::endian::load_little_s32(bytes + 4);
    MsgSeq = boost::endian::load_little_u32(bytes + 8);
    return 0;
}

std::string CSMsgHead::ToByte() const {
    unsigned char bytes[kSize];
    boost::endian::store_little_u32(bytes, PkgLength);
    boost::endian::store_little_s32(bytes + 4, CmdID);
    boost::endian::store_little_u32(bytes + 8, MsgSeq);
    return {bytes, bytes + kSize};
}

PacketCodec::PacketCodec() : m_key(Deployment::Get().gameServerKey) {}

void PacketCodec::Cipher(std::string& bytes, std::string_view skey) {
    // RC4 combines the bytes with a keystream by XOR, so a second pass with the same key restores
    // them.
    RC4Crypt(skey).EncryptByte(bytes);
}

std::string PacketCodec::EncodePacket(const CSMsgRequest& request) const {
    std::string body = csproto::Encode(request.Body);
    if (GS_CLIENT_ENCRYPT == 1)
        Cipher(body, m_key);
    CSMsgHead head = request.Head;
    // Replaces whatever length the request held. A body of 5 bytes gives 5 here and a packet of
    // 17.
    head.PkgLength = static_cast<uint32_t>(body.size());
    return head.ToByte() + body;
}

std::optional<CSMsgResponse> PacketCodec::DecodePacket(std::string_view bytes) const {
    CSMsgHead head;
    head.unpack(bytes);
    try {
        // A copy, since `Cipher` works in place. `substr` takes what there is when fewer than
        // `PkgLength` bytes follow the head.
        std::string body(bytes.substr(CSMsgHead::kSize, head.PkgLength));
        if (GS_CLIENT_ENCRYPT == 1)
            Cipher(body, m_key);
        return CSMsgResponse{head, csproto::DecodeResBody(body)};
    } catch (const std::exception& error) {
        Debugger::LogError("cmdid = {0}", head.CmdID);
        LogNetError("CNetSys:scan packet body error:", error);
        return std::nullopt;
    }
}

void LogNetError(std::string_view prefix, const std::exception& error) {
    Debugger::LogError("{0}{1}", prefix, error.what());
    Debugger::LogError("{0}{1}", prefix, TypeName(typeid(error)));
    if (const std::optional<std::string> cause = CauseOf(error))
        Debugger::LogError("{0}{1}", prefix, *cause);
}

} // namespace game
