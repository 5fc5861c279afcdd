/*
 * Sets the limits and the message format before it starts the client's handshake, with each
 * message sent as one frame.
 */
#include "net/websocket/WebSocketProtocol.h"

namespace game {

void WebSocketProtocol::ShakeHands(const WebSocketUrl& url, WebSocketStream::Done done) {
    constexpr std::chrono::seconds kHandshakeTimeout{10};
    using Limits = boost::beast::websocket::stream_base;
    // A quiet link is never dropped for being idle.
    set_option(Limits::timeout{.handshake_timeout = kHandshakeTimeout, .idle_timeout = Limits::none()});
    binary(true);
    auto_fragment(false);
    async_handshake(url.authority, url.target, [done](boost::system::error_code error) { done(error, 0); });
}

} // namespace game
