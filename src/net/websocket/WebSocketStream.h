#pragma once

// Asio and Beast take long to compile: this header is for WebSocket.cpp alone.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/role.hpp>

#include <functional>
#include <optional>

namespace game {

/// What Beast's WebSocket reads and writes: a TCP socket, with or without TLS. Choosing at run time, behind plain
/// functions, has the protocol's templates compiled once instead of once for each kind of stream.
class WebSocketStream {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using Done = std::function<void(boost::system::error_code, size_t)>;

    explicit WebSocketStream(boost::asio::io_context& io) : m_socket(io) {}

    /// Goes on over TLS, with a server that proves to be `host`.
    void Secure(const std::string& host, std::function<void(boost::system::error_code)> done) {
        namespace ssl = boost::asio::ssl;
        ssl::context context(ssl::context::tls_client);
        context.set_default_verify_paths();
        m_tls.emplace(m_socket, context);
        m_tls->set_verify_mode(ssl::verify_peer);
        m_tls->set_verify_callback(ssl::host_name_verification(host));
        SSL_set_tlsext_host_name(m_tls->native_handle(), host.c_str());
        m_tls->async_handshake(ssl::stream_base::client, std::move(done));
    }

    // The names below are Asio's and Beast's.
    using executor_type = Socket::executor_type;
    executor_type get_executor() { return m_socket.get_executor(); }
    Socket& next_layer() { return m_socket; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        boost::asio::mutable_buffer first;
        for (const boost::asio::mutable_buffer buffer : boost::beast::buffers_range_ref(buffers))
            first = first.size() > 0 ? first : buffer;
        Read(first, Copyable(std::forward<Handler>(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        m_outgoing = boost::beast::buffers_to_string(buffers);
        Write(Copyable(std::forward<Handler>(handler)));
    }

    /// After the closing handshake, which has told both ends that nothing was cut off.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type, WebSocketStream& stream, Handler&& handler) {
        boost::asio::post(stream.get_executor(), [handler = std::forward<Handler>(handler)]() mutable {
            handler(boost::system::error_code());
        });
    }

private:
    template <class Handler>
    static Done Copyable(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](boost::system::error_code error, size_t count) {
            (*shared)(error, count);
        };
    }

    void Read(boost::asio::mutable_buffer buffer, Done done) {
        if (m_tls)
            m_tls->async_read_some(buffer, std::move(done));
        else
            m_socket.async_read_some(buffer, std::move(done));
    }

    void Write(Done done) {
        if (m_tls)
            m_tls->async_write_some(boost::asio::buffer(m_outgoing), std::move(done));
        else
            m_socket.async_write_some(boost::asio::buffer(m_outgoing), std::move(done));
    }

    Socket m_socket;
    std::optional<boost::asio::ssl::stream<Socket&>> m_tls;
    std::string m_outgoing;
};

} // namespace game
