/*
 * Carries the packets over a WebSocket without starting threads here. Each `ExchangeMessages`
 * sends at most one request and then takes at most one message, which it dispatches in the same
 * call. Sending asks whether the link is open, while receiving goes on until the messages left
 * behind by a closed link are used up.
 */
#include "net/websocket/WSConnectionVanta.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "framework/root/SetupGame.h"
#include "net/websocket/WebSocket.h"

namespace game {
namespace {

// Checks the length before the head is unpacked. For a head that announces 40 bytes, a message of
// 39 fails and one of 40 or 45 passes; nothing is carried over to the next message.
bool HoldsAPacket(std::string_view message) {
    if (message.size() < MinPacketSize)
        return false;
    CSMsgHead head;
    head.unpack(message);
    return message.size() >= head.PacketSize();
}

} // namespace

bool WSConnectionVanta::IsConnected() const {
    // Unread messages keep a closed link counted as connected, so that the server's last words are
    // still dispatched.
    return IsLinkOpen() || (m_webSocket && m_webSocket->HasMessages());
}

bool WSConnectionVanta::IsLinkOpen() const {
    return m_webSocket && m_webSocket->IsConnection();
}

// Both parameters are ignored in favour of the development server's address and port.
void WSConnectionVanta::OpenClient(const std::string& /*ip*/, int /*port*/) {
    m_webSocket = std::make_shared<WebSocket>(Format("ws://{0}:{1}", m_devServerAddress, kDevServerPort),
                                              std::bind_front(&WSConnectionVanta::CallBackMethod, this));
    if (const Ref<SetupGame> setup = FindObjectOfType<SetupGame>())
        setup->StartWebSocket(m_webSocket);
    else
        SetNetState(ENetStateType::ConnectServerError);
}

void WSConnectionVanta::CloseClient() {
    // Empties the member first, so `IsConnected` is already false while `Close` runs. There must
    // be a socket, as the pointer is not checked.
    std::exchange(m_webSocket, nullptr)->Close();
}

void WSConnectionVanta::CallBackMethod(bool res, const std::string& /*errorMsg*/) {
    // Names `Connecting` as the state to replace, so that a late failure report is not meant to
    // overwrite a later state.
    if (!res)
        ReplaceNetState(ENetStateType::Connecting, ENetStateType::ConnectServerError);
}

void WSConnectionVanta::ExchangeMessages() {
    UpdateSendMsg();
    UpdateReceiveMsg();
}

void WSConnectionVanta::UpdateSendMsg() {
    // The link is asked before anything is taken, so requests keep their place while it is down.
    std::optional<CSMsgRequest> request = IsLinkOpen() ? m_CSMsgCToSend.TakeFirst() : std::nullopt;
    if (!request)
        return;
    try {
        std::string packet = EncodePacket(*request);
        Debugger::Log("head len {0} body len {1} all len {2}", CSMsgHead::kSize, packet.size() - CSMsgHead::kSize,
                      packet.size());
        // Only the packet is moved away. `request` stays whole and can be put back if the link has
        // closed; after any other failure it is dropped.
        m_webSocket->Send(std::move(packet));
    } catch (const WebSocketClosed&) {
        // The link has ended since it was asked.
        m_CSMsgCToSend.PutBack(std::move(*request));
    } catch (const std::exception&) {
        Log::Error("eee");
    }
}

void WSConnectionVanta::UpdateReceiveMsg() {
    const std::optional<std::string> message = IsConnected() ? m_webSocket->Recv() : std::nullopt;
    if (!message)
        return;
    Debugger::Log("fffffUpdateReceiveMsg");
    if (!HoldsAPacket(*message))
        return Debugger::LogError("what");
    if (std::optional<CSMsgResponse> response = DecodePacket(*message)) {
        // No fault, but written as an error so that it shows whatever the log switch says.
        Debugger::LogError(" {0} {1} {2}", !GameSystem::EventMgr(), response->Head.CmdID, !response->Body.Hello);
        // Neither this method nor `ExchangeMessages` touches the socket after this, so a listener
        // may close the link.
        Dispatch(std::move(*response));
    }
}

} // namespace game
