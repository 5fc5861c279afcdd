#include "net/tcp/NetConnectionVanta.h"

#include "foundation/logging/Debugger.h"

namespace game {

void NetConnectionVanta::OpenClient(const std::string& ip, int port) {
    m_tcpClient.emplace(Network::GetIPType(ip), port, std::bind_front(&NetConnectionVanta::CallBackMethod, this));
}

void NetConnectionVanta::CallBackMethod(TcpClient& client, bool connected) {
    if (!connected)
        return SetNetState(ENetStateType::ConnectServerError);
    try {
        client.SetOptions({.noDelay = true,
                           .receiveBufferSize = TcpClientReceiveBufferSize,
                           .receiveTimeout = TcpClientReceiveTimeout,
                           .sendBufferSize = TcpClientSendBufferSize,
                           .sendTimeout = TcpClientSendTimeout});
    } catch (const std::system_error& error) {
        Debugger::LogError("CNetSys:CallBackMethod: exception {0}", error.what());
        // The link works with smaller buffers too.
        if (error.code() != std::errc::no_buffer_space)
            SetNetState(ENetStateType::ConnectServerError);
    }
}

void NetConnectionVanta::OnLinkUp() {
    m_sender.emplace(*m_tcpClient, m_CSMsgCToSend).Run();
    m_receiver.emplace(*m_tcpClient, m_packetQueue).Run();
}

void NetConnectionVanta::CloseClient() {
    if (m_sender && m_receiver) {
        m_sender->SetTerminateFlag();
        m_receiver->SetTerminateFlag();
        m_tcpClient->StopWaiting();
        m_sender->WaitTermination();
        m_receiver->WaitTermination();
    }
    m_sender.reset();
    m_receiver.reset();
    m_tcpClient.reset();
}

void NetConnectionVanta::TriggerEvent() {
    // The queue is not locked while listeners run: one that closes the link waits for the receiver.
    for (size_t waiting = m_packetQueue.Size(); waiting > 0; --waiting)
        Dispatch(m_packetQueue.TakeFirst().value());
}

} // namespace game
