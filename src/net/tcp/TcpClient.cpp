/*
 * Connects on a detached thread and then transfers bytes over a non-blocking socket, with waits
 * that can time out or be called off. The socket state is shared between the client and the
 * connecting thread, so either may finish first. A mutex around the completion settles which of
 * them did.
 */
#include "net/tcp/TcpClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <poll.h>

#include <thread>

namespace game {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono;

struct TcpClient::Socket {
    asio::io_context io;
    tcp::socket socket{io};
    milliseconds receiveTimeout = hours{1};
    milliseconds sendTimeout = hours{1};
    std::atomic<bool> connected = false;
    // Never set back to true, so a client whose waiting was stopped stays that way.
    std::atomic<bool> mayWait = true;

    std::mutex completionMutex; ///< Held while the completion runs.
    std::function<void(bool connected)> completion;

    bool Connect(const Network::Endpoint& endpoint, int port) {
        if (port < 1 || port > 65'535)
            return false;
        error_code error;
        const tcp family = endpoint.family == EAddressFamily::IPv6 ? tcp::v6() : tcp::v4();
        // The error needs no check: a failed lookup gives an empty list, on which `async_connect`
        // reports failure.
        const auto addresses = tcp::resolver(io).resolve(family, endpoint.host, std::to_string(port),
                                                         tcp::resolver::numeric_service, error);
        bool succeeded = false;
        // Asynchronous so that the destructor can break it off with `io.stop()`. The handler then
        // does not run and `succeeded` stays false, also when the stop came during the lookup.
        asio::async_connect(socket, addresses, [&](error_code result, const tcp::endpoint&) { succeeded = !result; });
        io.run();
        // `Transfer` relies on `would_block`, so a socket that cannot be made non-blocking counts
        // as a failed connect.
        return succeeded && !socket.non_blocking(true, error);
    }

    void Complete(bool succeeded) {
        // Keeps the client alive during the call, as its destructor needs this mutex. For the same
        // reason the completion must not destroy the client itself.
        const std::lock_guard lock(completionMutex);
        if (!completion)
            return;
        completion(succeeded);
        // Set last, so that a thread which sees a connected client also sees the options the
        // completion has set.
        connected = succeeded;
    }

    /// Repeats `operation` until the socket takes it. Asio's blocking calls would ignore the time-out.
    template <class Operation>
    size_t Transfer(short readiness, milliseconds timeout, Operation operation) {
        constexpr int kWaitSliceMs = 2;
        // Counted per call. If `Write` gets 60 of 100 bytes accepted, the remaining 40 start with
        // a fresh time-out.
        const auto deadline = steady_clock::now() + timeout;
        for (error_code error;;) {
            const size_t count = operation(error);
            if (!error)
                return count;
            if (error != asio::error::would_block)
                Fail(error);
            // Reached only when the socket would block, so a transfer that can go ahead still
            // succeeds after `StopWaiting`.
            if (!mayWait || steady_clock::now() > deadline)
                Fail(mayWait ? asio::error::timed_out : asio::error::operation_aborted);
            // Short slices let a change of `mayWait` be noticed within about two milliseconds. The
            // result of `poll` is not needed, since the next attempt tells.
            pollfd watched{.fd = socket.native_handle(), .events = readiness};
            ::poll(&watched, 1, kWaitSliceMs);
        }
    }

    [[noreturn]] void Fail(error_code error) {
        // Cleared before the throw, so that later writes are refused at once.
        connected = false;
        throw std::system_error(error);
    }

    template <class Option>
    void Set(const Option& option) {
        if (error_code error; socket.set_option(option, error))
            throw std::system_error(error);
    }
};

TcpClient::TcpClient(Network::Endpoint endpoint, int port, Completion completion)
    : m_socket(std::make_shared<Socket>()) {
    m_socket->completion = std::bind_front(std::move(completion), std::ref(*this));
    // Captures the shared state and not `this`, because the thread may outlive the client.
    std::thread([socket = m_socket, endpoint, port] { socket->Complete(socket->Connect(endpoint, port)); }).detach();
}

TcpClient::~TcpClient() {
    const std::lock_guard lock(m_socket->completionMutex);
    // From here on `Complete` finds nothing to call, so the reference to this client bound into it
    // is never used again.
    m_socket->completion = nullptr;
    m_socket->io.stop();
}

void TcpClient::SetOptions(const Options& options) {
    m_socket->receiveTimeout = options.receiveTimeout;
    m_socket->sendTimeout = options.sendTimeout;
    m_socket->Set(tcp::no_delay(options.noDelay));
    m_socket->Set(tcp::socket::receive_buffer_size(options.receiveBufferSize));
    m_socket->Set(tcp::socket::send_buffer_size(options.sendBufferSize));
}

bool TcpClient::Connected() const {
    return m_socket->connected;
}

bool TcpClient::DataAvailable() {
    error_code reportedByTheNextWrite;
    // `available` gives 0 on an error, so a broken link looks like one without data.
    return m_socket->socket.available(reportedByTheNextWrite) > 0;
}

size_t TcpClient::Read(std::span<char> buffer) {
    return m_socket->Transfer(POLLIN, m_socket->receiveTimeout, [&](error_code& error) {
        return m_socket->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    });
}

void TcpClient::Write(std::string_view bytes) {
    // After half a packet the peer could make nothing of any other.
    if (!Connected())
        m_socket->Fail(asio::error::not_connected);
    while (!bytes.empty()) {
        bytes.remove_prefix(m_socket->Transfer(POLLOUT, m_socket->sendTimeout, [&](error_code& error) {
            return m_socket->socket.write_some(asio::buffer(bytes), error);
        }));
    }
}

void TcpClient::StopWaiting() {
    m_socket->mayWait = false;
}

void TcpClient::Shutdown() {
    m_socket->connected = false;
    error_code endedAlready;
    // Shuts the link down without closing the handle, which the other thread may still be polling.
    m_socket->socket.shutdown(tcp::socket::shutdown_both, endedAlready);
}

} // namespace game
