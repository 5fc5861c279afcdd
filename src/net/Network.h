#pragma once

#include <string>
#include <string_view>

namespace game {

enum class EAddressFamily { IPv4, IPv6 };

/// What the game-server connection and the account service share.
struct Network {
    struct Endpoint {
        std::string host;
        EAddressFamily family;
    };

    /// "host&&ipv6" is that host over IPv6. Any other address is taken whole, over IPv4.
    static Endpoint GetIPType(const std::string& serverIp);
    /// The host with the family that this device reaches it by.
    static std::string GetIPv6(const std::string& host) { return host + "&&ipv4"; }

    /// 32 lower-case hexadecimal digits.
    static std::string MD5Hash(std::string_view input);
};

} // namespace game
