/*
 * Runs a TCP link for the retrying base class. One thread connects, one drains the request list
 * into the socket, and one fills the packet queue that `TriggerEvent` empties on its caller's
 * thread. Closing has to go in order: raise the flags, wait for the threads, then destroy the
 * client they refer to.
 */
#include "net/tcp/NetConnectionVanta.h"

#include "foundation/logging/Debugger.h"

namespace game {

void NetConnectionVanta::OpenClient(const std::string& ip, int port) {
    m_tcpClient.emplace(Network::GetIPType(ip), port, std::bind_front(&NetConnectionVanta::CallBackMethod, this));
}

void NetConnectionVanta::CallBackMethod(TcpClient& client, bool connected) {
    // Success sets no state here, since `Connected` turns true only after this method has
    // returned.
    if (!connected)
        return SetNetState(ENetStateType::ConnectServerError);
    try {
        // The time-outs are stored before any socket option is tried, so they hold even if a
        // buffer size is refused.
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

void NetConnectionVanta::StartSendThread() {
    m_sender.emplace(m_tcpClient.value(), m_CSMsgCToSend).Run();
}

void NetConnectionVanta::StartReceiveThread() {
    m_receiver.emplace(m_tcpClient.value(), std::bind_front(&NetConnectionVanta::EnqueueRespondMsg, this)).Run();
}

void NetConnectionVanta::SetTerminateFlag() {
    if (m_sender)
        m_sender->SetTerminateFlag();
    if (m_receiver)
        m_receiver->SetTerminateFlag();
    // Comes after the flags, so that a thread thrown out of a blocked transfer finds its flag up
    // and leaves its loop.
    m_tcpClient->StopWaiting();
}

void NetConnectionVanta::WaitTermination() {
    if (m_sender)
        m_sender->WaitTermination();
    if (m_receiver)
        m_receiver->WaitTermination();
}

void NetConnectionVanta::CloseClient() {
    // Both threads hold a reference to the client, so they go first.
    m_sender.reset();
    m_receiver.reset();
    m_tcpClient.reset();
}

// The count is taken once: with three responses queued and two more arriving meanwhile, three are
// dispatched and two wait for the next call.
void NetConnectionVanta::TriggerEvent() {
    // The queue is not locked while listeners run: one that closes the link waits for the receiver.
    for (size_t waiting = m_packetQueue.Size(); waiting > 0; --waiting)
        Dispatch(m_packetQueue.TakeFirst().value());
}

} // namespace game
