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
    /// The name that the account service accepted. `UserName` is the one it answered, which shows on the screens and
    /// may differ. Empty until then, and in files written before it was kept: the two are the same.
    std::string LoginName;

    /// Else it logs in through a platform.
    bool LogsInByPassword() const { return LoginPlatform == "None"; }
    /// What a login at the account service sends.
    const std::string& NameToLogIn() const { return LoginName.empty() ? UserName : LoginName; }
};

/// One record may be listed, current and being filled in at the same time.
using SharedAccount = std::shared_ptr<AccountInfo>;

struct AccountsList {
    std::string LastAccount;
    std::vector<SharedAccount> AccountInfoList; ///< In the order they were first stored.

    /// Null when that name is not listed.
    SharedAccount GetAccount(std::string_view name) const;
    /// The account that a login at the account service with this name is for: the first that logs in with it, else the
    /// first that shows it. Null when there is none.
    SharedAccount GetAccountToLogIn(std::string_view name) const;
    /// Overwrites the listed account of its name, or appends it. One without a name is not stored. A name is listed
    /// once: a listed record that has taken the name of another is folded into that one.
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
