#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// An account that this device remembers.
struct AccountInfo {
    static constexpr int32_t kNotChosen = std::numeric_limits<int32_t>::min();

    std::string UserName;
    std::string Password; ///< Empty when it is not remembered.
    int32_t GameZone = 0;
    int32_t GameServer = 0;
    bool Visitor = false;      ///< A guest.
    std::string LoginPlatform; ///< The name of a `LoginPlatform`.
    bool EnterGame = false;    ///< It has entered the game at least once.

    /// Else it logs in through a platform.
    bool LogsInByPassword() const { return LoginPlatform == "None"; }
};

/// One record may be listed, current and being filled in at the same time.
using SharedAccount = std::shared_ptr<AccountInfo>;

struct AccountsList {
    std::string LastAccount;
    std::vector<SharedAccount> AccountInfoList; ///< In the order they were first stored.

    /// Null when that name is not listed.
    SharedAccount GetAccount(std::string_view name) const;
    /// Overwrites the listed account of its name, or appends it. One without a name is not stored.
    void SetAccount(const SharedAccount& account);
    /// A guest without a name or a server, which is not listed.
    static SharedAccount CreateAccount();
};

struct Settings {
    bool Agreement = false;
    bool Music = false;
    bool SoundSfx = false;
};

struct Notice {
    bool FirstOpen = false;
};

/// The contents of "config.xml". The settings and the notice flag are only carried along.
struct LoginConfig {
    AccountsList Accounts;
    game::Settings Settings;
    game::Notice Notice;

    /// Throws a `ContentError` for a damaged file.
    static LoginConfig Parse(std::string_view xml);
    /// The passwords in it are enciphered under the host's key.
    std::string ToXml() const;
};

} // namespace game
