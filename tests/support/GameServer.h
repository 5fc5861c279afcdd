#pragma once

#include "net/Packet.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace support {

/// A game server on loopback, with a thread of its own. It serves one client at a time, keeps what it is sent and
/// answers as the test tells it to. It frames its bytes itself, so it checks the client's framing.
class GameServer {
public:
    enum class ETransport { Tcp, WebSocket };
    /// Runs on the server's thread. The answer, if any, goes out under the id of the member that it sets.
    using Responder = std::function<std::optional<csproto::CSMsgResBody>(const game::CSMsgRequest&)>;

    /// Over TCP it takes a free port of 127.0.0.1. The WebSocket's port is fixed, so there it takes a loopback
    /// address that no other process uses. Needs a started engine, for the key.
    explicit GameServer(ETransport transport = ETransport::Tcp);
    ~GameServer();

    const std::string& Address() const { return m_address; }
    int Port() const { return m_port; }

    void Answer(Responder responder);
    std::vector<game::CSMsgRequest> Requests() const;
    /// How many links it has accepted, and whether the last one is still open.
    int LinkCount() const;
    bool HasLink() const;

    void Send(const csproto::CSMsgResBody& body) { SendMessage(Packet(body)); }
    /// As they are over TCP; as one binary message over a WebSocket.
    void SendMessage(std::string_view bytes);
    /// As they are, over either.
    void SendRaw(std::string_view bytes);
    std::string Packet(const csproto::CSMsgResBody& body) const;
    /// A head and `body`, enciphered.
    std::string Packet(int cmdId, std::string body) const;

    /// Resets the link.
    void DropLink();
    /// While it is not listening, a connect is refused.
    void SetListening(bool listening);
    /// A silent server accepts a link and then reads nothing.
    void SetSilent(bool silent);

private:
    void Bind();
    void Serve();
    void Accept();
    void Receive();
    void ShakeHands();
    void TakeFrames();
    void TakePackets(std::string& bytes);

    const ETransport m_transport;
    const std::string m_key;
    std::string m_address = "127.0.0.1";
    int m_port = 0;

    mutable std::recursive_mutex m_mutex;
    int m_listener = -1;
    int m_link = -1;
    int m_linkCount = 0;
    bool m_upgraded = false;
    bool m_silent = false;
    std::string m_received;
    std::vector<game::CSMsgRequest> m_requests;
    Responder m_responder;

    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

/// Waits for what other threads and peers do: runs frames that take no game time, a millisecond of the wall clock
/// apart, until `condition` holds. False when it still does not after half a minute.
[[nodiscard]] bool AwaitPeers(const std::function<bool()>& condition);

} // namespace support
