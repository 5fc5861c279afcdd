/*
 * Puts a TCP socket and an optional TLS layer behind one set of calls. `Connect` resolves the
 * name, opens the socket and, for a secure URL, goes on to `Secure`. From then on the presence of
 * `tls` decides which way bytes are read and written.
 */
#include "net/websocket/WebSocketStream.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>

namespace game {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using asio::ip::tcp;
using boost::system::error_code;

struct WebSocketStream::Layers {
    using Socket = asio::basic_stream_socket<tcp, executor_type>;

    Socket socket;
    // Refers to `socket`, so it must come after it and be destroyed before it.
    std::optional<ssl::stream<Socket&>> tls;
    std::string outgoing;
};

WebSocketStream::WebSocketStream(asio::io_context& io)
    : m_executor(io.get_executor()), m_layers(std::make_unique<Layers>(Layers::Socket(io))) {}

// Defined here because `Layers` is incomplete in the header.
WebSocketStream::~WebSocketStream() = default;

void WebSocketStream::Connect(const WebSocketUrl& url, Done done) {
    const auto addresses = asio::ip::basic_resolver<tcp, executor_type>(m_executor).resolve(url.host, url.port);
    asio::async_connect(m_layers->socket, addresses, [this, url, done](error_code error, const tcp::endpoint&) {
        // Small packets leave at once instead of being gathered. A failure to set this counts as a
        // failed connect.
        if (!error)
            m_layers->socket.set_option(tcp::no_delay(true), error);
        if (!error && url.secure)
            Secure(url.host, done);
        else
            done(error, 0);
    });
}

void WebSocketStream::Secure(const std::string& host, Done done) {
    // May end with this function, as OpenSSL counts references and the stream's handle holds one.
    ssl::context context(ssl::context::tls_client);
    context.set_default_verify_paths();
    auto& tls = m_layers->tls.emplace(m_layers->socket, context);
    tls.set_verify_mode(ssl::verify_peer);
    // `verify_peer` alone would accept a valid certificate issued for another host.
    tls.set_verify_callback(ssl::host_name_verification(host));
    // Must precede the handshake: a server with several names chooses its certificate by it.
    SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
    tls.async_handshake(ssl::stream_base::client, [done](error_code error) { done(error, 0); });
}

void WebSocketStream::Close() {
    // Ignored, since `Fail` also closes sockets that never opened.
    error_code closedAlready;
    m_layers->socket.close(closedAlready);
}

void WebSocketStream::Read(asio::mutable_buffer buffer, Done done) {
    if (m_layers->tls)
        m_layers->tls->async_read_some(buffer, std::move(done));
    else
        m_layers->socket.async_read_some(buffer, std::move(done));
}

void WebSocketStream::Write(std::string bytes, Done done) {
    // The write borrows these bytes until it is done, so a second write must not start before
    // then.
    m_layers->outgoing = std::move(bytes);
    if (m_layers->tls)
        m_layers->tls->async_write_some(asio::buffer(m_layers->outgoing), std::move(done));
    else
        m_layers->socket.async_write_some(asio::buffer(m_layers->outgoing), std::move(done));
}

void WebSocketStream::Post(Done done) {
    // Posted, because Asio's handlers must not run inside the call that starts the operation.
    asio::post(m_executor, std::bind_front(std::move(done), error_code(), 0));
}

} // namespace game
