#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace game {

using LoginDelegate = std::function<void()>;

/// Selects the key that signs requests to the account service.
enum class APP_ID : int32_t { None, JRN, VormiBase, Quellin, WQ, Tarrowind, ZK };
BOOST_DESCRIBE_ENUM(APP_ID, None, JRN, VormiBase, Quellin, WQ, Tarrowind, ZK)

/// Which login screens a build uses.
enum class CHANNEL_UI : int32_t {
    None,         ///< Only the channel's own.
    VormiUI,      ///< The game's account screens and the account service.
    SDKWithoutUI, ///< A screen without account fields, then the channel's login.
};

/// Who distributes a build.
enum class CHANNEL_NAME { None, iOS, Vormi, GooglePlay, XiaoMi, OPPO, HuaWei, Qihoo360, UC, YSDK, Baidu, M4399, VIVO };
BOOST_DESCRIBE_ENUM(CHANNEL_NAME, None, iOS, Vormi, GooglePlay, XiaoMi, OPPO, HuaWei, Qihoo360, UC, YSDK, Baidu, M4399,
                    VIVO)

/// The settings of one build.
struct SDKConfig {
    APP_ID AppID = APP_ID::None;
    int32_t ChannelID = 0;
    std::string ChannelName = "iOS";
    CHANNEL_UI ChannelUI = CHANNEL_UI::VormiUI;
    int32_t ClientID = 1;  ///< The build is current for the servers of this `Version`.
    std::string ServerUrl; ///< Where the server list is downloaded; "0" for the packaged one.
    std::string NoticeUrl;
    std::string AppStoreUrl;
    std::string ShareUrl;
    int32_t ShareType = 0; ///< 0 turns sharing off.
    int32_t LoginType = 1; ///< 0 plays without a game server; 1 tells the channel where the account service is.
};

/// Reads "sdkconfig.txt" among the streaming assets.
class SDKArgs {
public:
    /// Reads at once, and calls one of the two.
    SDKArgs(const LoginDelegate& success, const LoginDelegate& failed);

    const SDKConfig& Config() const { return m_config; }

private:
    bool Load();

    SDKConfig m_config;
};

} // namespace game
