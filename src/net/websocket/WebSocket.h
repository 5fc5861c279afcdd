#pragma once

#include "foundation/Engine.h"

#include <functional>
#include <memory>
#include <optional>

namespace game {

/// What `WebSocket::Send` throws when there is no link, or it has ended: the message has not been taken.
class WebSocketClosed : public std::runtime_error {
public:
    WebSocketClosed() : std::runtime_error("the WebSocket is not open") {}
};

/// A WebSocket client for binary messages, with a thread of its own. It connects once. A "wss" server must show a
/// certificate that the system trusts. A message longer than `MaxPacketSize` is refused, and one that is received
/// ends the link. No call waits for the network.
class WebSocket {
public:
    /// Runs on the client's thread: true when the link has opened, false when it has failed or the peer has closed it.
    using ConnCallback = std::function<void(bool success, const std::string& error)>;

    /// Throws `std::invalid_argument` unless the scheme is "ws" or "wss".
    WebSocket(const std::string& url, ConnCallback conn);
    ~WebSocket() { Close(); }
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Ends when the link is open, has failed or has been closed.
    Routine Connect();
    /// Once this returns, the callback is not called any more.
    void Close();
    bool IsConnection() const;
    std::optional<std::string> Error() const;

    /// Throws `WebSocketClosed` when there is no link, and `std::length_error` when the message is too long. What it
    /// has taken leaves before the goodbye of `Close`, if the peer takes it within a second. A message that it has
    /// taken and that the link ends before it could write, from either side, is logged as an error.
    void Send(std::string buffer);
    /// The oldest message that has not been taken.
    std::optional<std::string> Recv();
    bool HasMessages() const;
    /// Texts are UTF-8 already, and travel as binary messages too.
    void SendString(std::string text) { Send(std::move(text)); }
    std::optional<std::string> RecvString() { return Recv(); }

private:
    class Client;

    std::shared_ptr<Client> m_client; ///< Shared with its thread, which winds the link up by itself.
};

} // namespace game
