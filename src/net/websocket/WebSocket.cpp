/*
 * Runs one WebSocket link on a thread of its own, so that the game's calls never wait for the
 * network. `Run` starts the connect, and each finished step starts the next on the io_context:
 * handshake, `OnOpen`, then one read after another. Calls from outside change the state under
 * `m_mutex`, take from the locked queue, or post work to the loop or stop it. The socket's
 * operations and the queue of unsent messages therefore stay on one thread.
 */
#include "net/websocket/WebSocket.h"

#include "engine/core/Log.h"
#include "net/LockedQueue.h"
#include "net/Packet.h"
#include "net/websocket/WebSocketProtocol.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <thread>

namespace game {

namespace asio = boost::asio;
namespace beast = boost::beast;
using boost::system::error_code;

class WebSocket::Client {
public:
    Client(WebSocketUrl url, ConnCallback callback) : m_url(std::move(url)), m_connCallback(std::move(callback)) {}

    /// The client's thread. It ends with the link.
    void Run() {
        try {
            m_Socket.next_layer().Connect(m_url, Then(&Client::ShakeHands));
            m_io.run();
        } catch (const std::exception& error) {
            // A name lookup that fails throws out of `Connect` before the loop runs, and a handler
            // that throws leaves `run` the same way. Both count as a failed link.
            Fail(error.what());
        }
        // The link was closed from this end, and the goodbye did not wait for what the peer would not take.
        ReportUnwritten("it was closed before the peer had taken them");
    }

    /// Under the lock, so that a message is never handed to a link that has already failed.
    void Send(std::string message) {
        const std::lock_guard lock(m_mutex);
        if (!m_IsConnected)
            throw WebSocketClosed();
        // Counted under the lock. `Fail` lowers the flag under the same lock before it reads the
        // count, so a message is either refused here or included in the report.
        ++m_unwritten;
        // A size of 1 after the push means that no write is under way, so this message starts one.
        // From 2 on, `OnWritten` gets to it in turn.
        asio::post(m_io, [this, message = std::move(message)]() mutable {
            m_unsent.push_back(std::move(message));
            if (m_unsent.size() == 1)
                WriteNext();
        });
    }

    void Close() {
        const std::lock_guard lock(m_mutex);
        if (std::exchange(m_closed, true))
            return;
        // An open link says goodbye on its own thread. One that is still connecting has taken no
        // messages, so stopping the loop is enough, even before `run` has begun.
        if (m_IsConnected.exchange(false))
            asio::post(m_io, [this] { SayGoodbye(); });
        else
            m_io.stop();
    }

    bool IsConnected() const { return m_IsConnected; }
    bool IsPending() const {
        const std::lock_guard lock(m_mutex);
        return !m_IsConnected && !m_Error && !m_closed;
    }
    std::optional<std::string> Error() const {
        const std::lock_guard lock(m_mutex);
        return m_Error;
    }
    LockedQueue<std::string>& Messages() { return m_Messages; }

private:
    /// The handler of an operation that `step` follows when it succeeds.
    WebSocketStream::Done Then(void (Client::*step)()) {
        // A bare `this` is enough, because the thread holds a shared pointer to the client for as
        // long as the loop runs.
        return [this, step](error_code error, size_t) { error ? Fail(error.message()) : (this->*step)(); };
    }

    void ShakeHands() {
        m_Socket.read_message_max(MaxPacketSize);
        m_Socket.ShakeHands(m_url, Then(&Client::OnOpen));
    }

    void OnOpen() {
        const std::lock_guard lock(m_mutex);
        if (m_closed)
            return;
        // Raised before the callback, so that a `Send` from within it is accepted.
        m_IsConnected = true;
        Notify(true, "");
        ReadNext();
    }

    void ReadNext() { m_Socket.async_read(m_incoming, Then(&Client::OnMessage)); }

    void OnMessage() {
        m_Messages.Push(beast::buffers_to_string(m_incoming.data()));
        // Beast appends to the buffer, so without this the next message would begin with the last
        // one.
        m_incoming.clear();
        ReadNext();
    }

    // The write only borrows the bytes, so the message stays at the front until `OnWritten`.
    // Pushing to the back of a deque does not move it.
    void WriteNext() { m_Socket.async_write(asio::buffer(m_unsent.front()), Then(&Client::OnWritten)); }

    void OnWritten() {
        --m_unwritten;
        m_unsent.pop_front();
        // With three messages left at the goodbye, the third call finds the queue empty and closes
        // the link.
        if (!m_unsent.empty())
            WriteNext();
        else if (m_leaving)
            CloseLink();
    }

    /// What was taken before the close leaves first, as long as the peer takes it within the patience.
    void SayGoodbye() {
        constexpr std::chrono::seconds kPatience{1};
        m_leaving = true;
        m_goodbyeTimer.expires_after(kPatience);
        // The one second covers both the remaining writes and the closing handshake, so a silent
        // peer cannot keep the thread.
        m_goodbyeTimer.async_wait([this](error_code) { m_io.stop(); });
        if (m_unsent.empty())
            CloseLink();
    }

    void CloseLink() {
        m_Socket.async_close(beast::websocket::normal, [this](error_code) { m_io.stop(); });
    }

    void ReportUnwritten(const std::string& why) {
        // The exchange has each loss logged once: after `Fail` has reported 3, the call at the end
        // of `Run` finds 0.
        if (const int unwritten = m_unwritten.exchange(0); unwritten > 0)
            Log::Error(Format("CNetSys: the link ended before {0} messages were written: {1}", unwritten, why));
    }

    void Fail(const std::string& error) {
        {
            const std::lock_guard lock(m_mutex);
            m_IsConnected = false;
        }
        m_io.stop();
        m_Socket.next_layer().Close();
        ReportUnwritten(error);
        const std::lock_guard lock(m_mutex);
        // After a `Close` from this end a failure is neither kept as an error nor passed to the
        // callback.
        if (m_closed)
            return;
        m_Error = error;
        Notify(false, error);
    }

    void Notify(bool success, const std::string& error) {
        if (m_connCallback)
            Guarded([&] { m_connCallback(success, error); });
    }

    const WebSocketUrl m_url;
    const ConnCallback m_connCallback;
    LockedQueue<std::string> m_Messages;
    std::atomic<bool> m_IsConnected = false; ///< Set under the lock.
    std::atomic<int> m_unwritten = 0;        ///< Messages taken while connected that are not yet written.

    // Recursive, because the callback may call `Close` or `Send` on the thread that already holds
    // it. A `Close` from another thread waits for a running callback to end.
    mutable std::recursive_mutex m_mutex; ///< Guards the next two, and is held while the callback runs.
    std::optional<std::string> m_Error;
    bool m_closed = false;

    // The thread's own.
    std::deque<std::string> m_unsent;
    bool m_leaving = false; ///< The close waits for `m_unsent`.
    beast::flat_buffer m_incoming;
    // Declared before the timer and the socket, which are built on it and must be destroyed first.
    asio::io_context m_io;
    asio::steady_timer m_goodbyeTimer{m_io};
    WebSocketProtocol m_Socket{m_io};
};

WebSocket::WebSocket(const std::string& url, ConnCallback conn)
    : m_client(std::make_shared<Client>(WebSocketUrl::Parse(url), std::move(conn))) {}

Routine WebSocket::Connect() {
    // This copy lives in the coroutine, so the wait can go on after the `WebSocket` itself is
    // gone.
    const std::shared_ptr<Client> client = m_client;
    std::thread([client] { client->Run(); }).detach();
    co_await Until{[&] { return !client->IsPending(); }};
}

void WebSocket::Close() {
    m_client->Close();
}

bool WebSocket::IsConnection() const {
    return m_client->IsConnected();
}

std::optional<std::string> WebSocket::Error() const {
    return m_client->Error();
}

void WebSocket::Send(std::string buffer) {
    // Checked first, so a message that is too long gives this error even without a link.
    if (buffer.size() > MaxPacketSize)
        throw std::length_error("the message is longer than a packet may be");
    m_client->Send(std::move(buffer));
}

std::optional<std::string> WebSocket::Recv() {
    // Needs no link: a failure leaves the queue as it is, and what arrived before can still be
    // taken.
    return m_client->Messages().TakeFirst();
}

bool WebSocket::HasMessages() const {
    return m_client->Messages().Size() > 0;
}

} // namespace game
