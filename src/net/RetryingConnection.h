#pragma once

#include "net/NetConnectionBase.h"

namespace game {

/// The state machine of both transports: it connects, notices a lost link and tries again, ten times in all and ten
/// seconds of game time apart. The status callback and the listeners may connect or disconnect.
class RetryingConnection : public NetConnectionBase {
public:
    static constexpr int kRetries = 10;
    static constexpr double delayConnectionTime = 10;

    /// Drops the earlier link and callback, if any.
    void ConnectServer(const std::string& ip, int port, ConnectCallBack connectCallback) override;
    void Disconnect() override;
    /// Without a link the request is dropped, with a warning.
    void SendMsg(const csproto::CSMsgReqBody& msg, int iCmdId, uint32_t iSeqID) override;
    void Update() override;

    void CloseConnect(bool clearCallback);
    void RetryConnect();
    void ServerConnecting();
    void UpdateNetState();

protected:
    /// Whether there is an attempt or a link, live or lost.
    virtual bool HasClient() const = 0;
    /// Begins to connect. A failure sets the state `ConnectServerError`, from any thread.
    virtual void OpenClient(const std::string& ip, int port) = 0;
    /// Once this returns, nothing of that client reaches the connection any more.
    virtual void CloseClient() = 0;
    /// The transport's share of a frame.
    virtual void ExchangeMessages() = 0;

    // The threads that serve a link. A transport that has none leaves these as they are.
    virtual void StartSendThread() {}
    virtual void StartReceiveThread() {}
    virtual void SetTerminateFlag() {}
    virtual void WaitTermination() {}

    /// Raises the response as a `NetEvent`.
    static void Dispatch(CSMsgResponse response);

private:
    void EnterConnected();
    void RetryWhenDue();
    void GiveUp();

    std::string m_ip;
    int m_port = 0;
    ConnectCallBack m_connetCallback;
    ConnectionStatus m_connStatus = ConnectionStatus::ConnSuccess; ///< What the next successful connect reports.
    int m_retryTimes = kRetries; ///< Only `ConnectServer` restores it; a successful reconnect does not.
    double m_disconnnectTime = 0;
};

} // namespace game
