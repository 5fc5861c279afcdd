// Utility's files, digests, times and facts about the caller and the device.

#include "foundation/helpers/Utility.h"

#include "engine/core/Files.h"
#include "foundation/logging/Debugger.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <openssl/evp.h>

namespace game {
namespace {

constexpr DateTime kServerEpoch{std::chrono::hours{8}};

std::string UpperHex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

/// Empty for an entry that is no link-layer address, and for the loopback's zeros.
std::string HardwareAddress(const ifaddrs& entry) {
    if (!entry.ifa_addr || entry.ifa_addr->sa_family != AF_PACKET)
        return {};
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
    const std::string address = UpperHex({link.sll_addr, std::min<size_t>(link.sll_halen, sizeof link.sll_addr)});
    return address.find_first_not_of('0') == std::string::npos ? "" : address;
}

} // namespace

std::string Utility::MD5Hash(const std::filesystem::path& path) {
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(path, unreadable))
        return {};
    if (const std::optional<std::string> bytes = Files::Read(path))
        return MD5HashString(*bytes);
    Debugger::LogError("File is Error: {0} {1}", path.string(), std::generic_category().message(errno));
    return {};
}

std::string Utility::MD5HashString(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return UpperHex(digest);
}

uintmax_t Utility::GetFileSize(const std::filesystem::path& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable) ? std::filesystem::file_size(path) : 0;
}

DateTime Utility::ServerTimeToLocalTime(uint32_t seconds) {
    return kServerEpoch + std::chrono::seconds{seconds};
}

uint32_t Utility::LocalTimeToServerTime(DateTime time) {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(time - kServerEpoch).count());
}

std::string Utility::GetTimeStamp() {
    return std::to_string(std::chrono::round<std::chrono::milliseconds>(Time::WallClock().time_since_epoch()).count());
}

std::string Utility::ConvertTimeStr(int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Utility::GetCodePos(Caller caller) {
    return Format("{0}: {1}", GetFileName(caller), caller.line());
}

std::string Utility::GetFileName(Caller caller) {
    return std::filesystem::path(caller.file_name()).filename();
}

std::string Utility::GetMacAddress() {
    std::string address;
    if (ifaddrs* first = nullptr; getifaddrs(&first) == 0) {
        for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
            const std::string own = HardwareAddress(*entry);
            if (!own.empty() && (address.empty() || std::string_view(entry->ifa_name) == "en0"))
                address = own;
        }
        freeifaddrs(first);
    }
    Debugger::Log("Mac Address = {0}", address);
    return address;
}

} // namespace game
