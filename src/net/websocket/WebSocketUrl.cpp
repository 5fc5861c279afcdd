/*
 * Cuts a URL up from left to right, and then takes host and port out of the authority.
 */
#include "net/websocket/WebSocketUrl.h"

#include <stdexcept>

namespace game {

WebSocketUrl WebSocketUrl::Parse(const std::string& url) {
    const std::string scheme = url.substr(0, url.find("://"));
    // Without "://" the scheme is the whole text, so a bare "ws" is refused too.
    if ((scheme != "ws" && scheme != "wss") || scheme == url)
        throw std::invalid_argument("Unsupported protocol: " + scheme);

    WebSocketUrl parts{.secure = scheme == "wss"};
    const std::string rest = url.substr(scheme.size() + 3);
    parts.authority = rest.substr(0, rest.find_first_of("/?"));
    parts.target = rest.substr(parts.authority.size());
    if (!parts.target.starts_with('/'))
        parts.target.insert(0, "/");

    // An IPv6 address has colons of its own, and stands in brackets.
    const size_t colon = parts.authority.ends_with(']') ? std::string::npos : parts.authority.rfind(':');
    // "[::1]:81" splits at its last colon into "::1" and "81", while "[::1]" takes the default
    // port.
    parts.host = parts.authority.substr(0, colon);
    std::erase_if(parts.host, [](char character) { return character == '[' || character == ']'; });
    parts.port = colon != std::string::npos ? parts.authority.substr(colon + 1) : parts.secure ? "443" : "80";
    return parts;
}

} // namespace game
