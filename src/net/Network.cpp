/*
 * Splits a server address into host and address family, and hashes text to lower-case MD5.
 */
#include "net/Network.h"

#include "foundation/helpers/Utility.h"

namespace game {

Network::Endpoint Network::GetIPType(const std::string& serverIp) {
    const std::string marked = GetIPv6(serverIp);
    // Always found, as `GetIPv6` appends a mark: "h&&ipv6" becomes "h&&ipv6&&ipv4" and matches
    // below, "h" does not.
    const size_t hostEnd = marked.find("&&");
    if (marked.substr(hostEnd).starts_with("&&ipv6&&"))
        return {marked.substr(0, hostEnd), EAddressFamily::IPv6};
    return {serverIp, EAddressFamily::IPv4};
}

std::string Network::MD5Hash(std::string_view input) {
    std::string digits = Utility::MD5HashString(input);
    std::ranges::transform(digits, digits.begin(), [](unsigned char digit) { return std::tolower(digit); });
    return digits;
}

} // namespace game
