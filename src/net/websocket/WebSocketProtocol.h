#pragma once

#include "net/websocket/WebSocketStream.h"

#include <boost/beast/websocket/stream.hpp>

namespace game {

/// Beast's WebSocket, for binary messages. Its opening handshake, which is HTTP, is compiled apart from the rest.
class WebSocketProtocol : public boost::beast::websocket::stream<WebSocketStream, false> {
public:
    using stream::stream;

    void ShakeHands(const WebSocketUrl& url, WebSocketStream::Done done);
};

} // namespace game
