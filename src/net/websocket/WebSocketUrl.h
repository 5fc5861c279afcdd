#pragma once

#include <string>

namespace game {

/// The parts of "ws://host:port/path?query".
struct WebSocketUrl {
    bool secure = false;
    std::string authority; ///< Host and port, as they were written.
    std::string host;
    std::string port;
    std::string target;

    /// Throws `std::invalid_argument` unless the scheme is "ws" or "wss".
    static WebSocketUrl Parse(const std::string& url);
};

} // namespace game
