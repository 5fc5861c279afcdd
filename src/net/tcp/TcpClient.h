#pragma once

#include "net/Network.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>

namespace game {

/// One attempt to connect over TCP, and the link that comes of it. While it is connected, one thread may read and
/// another write. Failures throw `std::system_error`. Destroying it never waits for the network.
class TcpClient {
public:
    struct Options {
        bool noDelay;
        int receiveBufferSize;
        std::chrono::milliseconds receiveTimeout;
        int sendBufferSize;
        std::chrono::milliseconds sendTimeout;
    };
    using Completion = std::function<void(TcpClient& client, bool connected)>;

    /// Resolves the host and connects on a thread of its own, which then calls `completion` unless the client has
    /// been destroyed. `Connected` turns true after that call.
    TcpClient(Network::Endpoint endpoint, int port, Completion completion);
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    /// For the completion.
    void SetOptions(const Options& options);

    /// Until a read or a write fails: nothing watches the link in between.
    bool Connected() const;
    bool DataAvailable();
    /// At least one byte, and at most what fits.
    size_t Read(std::span<char> buffer);
    void Write(std::string_view bytes);

    /// Makes a read or write that is waiting for the peer fail, now and from now on.
    void StopWaiting();
    /// Ends the link.
    void Shutdown();

private:
    struct Socket;

    std::shared_ptr<Socket> m_socket; ///< Shared with the connecting thread, which a slow name server can keep.
};

} // namespace game
