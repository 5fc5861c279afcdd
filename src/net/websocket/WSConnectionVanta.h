#pragma once

#include "foundation/Deployment.h"
#include "net/RetryingConnection.h"

namespace game {

class WebSocket;

/// The connection over a WebSocket, one packet a message. It is for the development server, and goes there whatever
/// address `ConnectServer` is given. A frame sends one request and dispatches one response at most.
class WSConnectionVanta final : public RetryingConnection, public PacketCodec {
public:
    static constexpr int kDevServerPort = 7211;

    explicit WSConnectionVanta(std::string devServerAddress = Deployment::Get().devServerAddress)
        : m_devServerAddress(std::move(devServerAddress)) {}
    ~WSConnectionVanta() override { CloseConnect(true); }

    /// A link that has ended counts until the server's last messages have been dispatched. What is queued meanwhile
    /// waits for the next link.
    bool IsConnected() const override;
    /// Whether the link itself is open: only then does a request leave.
    bool IsLinkOpen() const;

private:
    bool HasClient() const override { return m_webSocket != nullptr; }
    void OpenClient(const std::string& ip, int port) override;
    void CloseClient() override;
    void ExchangeMessages() override;

    /// On the WebSocket's thread.
    void CallBackMethod(bool res, const std::string& errorMsg);
    void UpdateSendMsg();
    void UpdateReceiveMsg();

    std::string m_devServerAddress;
    std::shared_ptr<WebSocket> m_webSocket;
};

} // namespace game
