#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Where the account service is.
struct AuthServer {
    std::string Address;
    std::string Port;
};

struct GameZone {
    int32_t Id = 0;
    std::string Name;
    int32_t Default = 0; ///< The server that a new account gets.
};

struct GameServer {
    int32_t Id = 0;
    int32_t Number = 0;
    int32_t ZoneId = 0;
    std::string Name;
    std::string Address;
    std::string Port;
    int32_t PayType = 0;
    bool NewServer = false;
    int32_t Heat = 0;
    int32_t Version = 0; ///< A build with another `ClientID` is shown the notice below.
    std::string StoreURL;
    std::string Notice;
    std::string NoticeTitle;
    std::string NoticeButton;
    int32_t RankType = 0;
    std::string RankDebugNamePrefix;
    std::string RankAndroidNamePrefix;
    std::string RankiOSNamePrefix;
    std::string RankH5NamePrefix;
    std::string RankAddress;
    std::string RankPort;
    std::string ForumURL;
    int32_t RecordFrequency = 0;
};

/// The server list. Zones and servers are in the order of the file.
struct ServerConfig {
    game::AuthServer AuthServer;
    std::vector<GameZone> GameZones;
    std::vector<GameServer> GameServers;

    /// Throws a `ContentError` for a list that is malformed, has no zone or lacks a closing tag.
    static ServerConfig Parse(std::string_view xml);
};

} // namespace game
