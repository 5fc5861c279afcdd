#pragma once

// Asio and Beast take long to compile: this header is for the .cpp files of this folder alone.

#include "net/websocket/WebSocketUrl.h"

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/role.hpp>

#include <functional>
#include <memory>

namespace game {

/// What Beast's WebSocket reads and writes: a TCP socket, with or without TLS. Choosing at run time, behind plain
/// functions, has the protocol's templates compiled once instead of once for each kind of stream.
class WebSocketStream {
public:
    using Done = std::function<void(boost::system::error_code, size_t)>;

    explicit WebSocketStream(boost::asio::io_context& io);
    ~WebSocketStream();

    /// Waits for the name server, and throws when it knows no such host. A secure server must prove to be that host.
    void Connect(const WebSocketUrl& url, Done done);
    void Close();

    // The names below are Asio's and Beast's.
    using executor_type = boost::asio::io_context::executor_type;
    executor_type get_executor() { return m_executor; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        boost::asio::mutable_buffer first;
        for (const boost::asio::mutable_buffer buffer : boost::beast::buffers_range_ref(buffers))
            first = first.size() > 0 ? first : buffer;
        Read(first, Copyable(std::forward<Handler>(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        Write(boost::beast::buffers_to_string(buffers), Copyable(std::forward<Handler>(handler)));
    }

    /// After the closing handshake, which has told both ends that nothing was cut off.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type, WebSocketStream& stream, Handler&& handler) {
        stream.Post(Copyable(std::forward<Handler>(handler)));
    }

    friend void beast_close_socket(WebSocketStream& stream) { stream.Close(); }

private:
    struct Layers;

    template <class Handler>
    static Done Copyable(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](boost::system::error_code error, size_t count) {
            (*shared)(error, count);
        };
    }

    void Secure(const std::string& host, Done done);
    void Read(boost::asio::mutable_buffer buffer, Done done);
    void Write(std::string bytes, Done done);
    void Post(Done done);

    executor_type m_executor;
    std::unique_ptr<Layers> m_layers;
};

} // namespace game
