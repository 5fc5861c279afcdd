#pragma once

#include "net/RetryingConnection.h"
#include "net/tcp/NetThread.h"
#include "net/tcp/TcpClient.h"

namespace game {

/// The connection over TCP. Each link has a sender and a receiver thread; a link that the server has closed shows
/// only when a write fails, which the heartbeat sees to.
class NetConnectionVanta final : public RetryingConnection {
public:
    ~NetConnectionVanta() override { CloseConnect(true); }

    bool IsConnected() const override { return m_tcpClient && m_tcpClient->Connected(); }

private:
    bool HasClient() const override { return m_tcpClient.has_value(); }
    void OpenClient(const std::string& ip, int port) override;
    void CloseClient() override;
    void ExchangeMessages() override { TriggerEvent(); }
    void StartSendThread() override;
    void StartReceiveThread() override;
    void SetTerminateFlag() override;
    void WaitTermination() override;

    /// On the connecting thread.
    void CallBackMethod(TcpClient& client, bool connected);
    /// On the receiver's thread.
    void EnqueueRespondMsg(CSMsgResponse response) { m_packetQueue.Push(std::move(response)); }
    /// Dispatches all that has been received so far.
    void TriggerEvent();

    std::optional<TcpClient> m_tcpClient;
    LockedQueue<CSMsgResponse> m_packetQueue;
    std::optional<SenderThread> m_sender;
    std::optional<ReceiverThread> m_receiver;
};

} // namespace game
