#include "services/login/config/LoginArgs.h"

#include "engine/core/Files.h"
#include "engine/host/Host.h"
#include "foundation/files/FileEx.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/Callbacks.h"
#include "services/login/config/ConfigXml.h"

namespace game {
namespace {

std::string FilePath() {
    return Host::Current().PersistentDataPath() / "config.xml";
}

} // namespace

LoginArgs::LoginArgs(const LoginDelegate& success, const LoginDelegate& failed, const LoginDelegate& first) {
    if (std::error_code ignored; std::filesystem::exists(FilePath(), ignored)) {
        CallIfSet(LoadXml() ? success : failed);
    } else {
        Debugger::Log("File not exist:{0}", FilePath());
        CallIfSet(first);
    }
}

bool LoginArgs::LoadXml() {
    Debugger::Log("Loading {0}", FilePath());
    try {
        m_config = LoginConfig::Parse(FileEx::ReadToEnd(*FileEx::OpenRead(FilePath()), ConfigXml::kMaxBytes));
        return true;
    } catch (const std::exception& error) {
        Debugger::LogError("LoadXml{0}", error.what());
        return false;
    }
}

void LoginArgs::SaveXml() const {
    Debugger::Log("Saving {0}", FilePath());
    const std::error_code error = Files::Replace(FilePath(), m_config.ToXml(), Files::EAccess::OwnerOnly);
    if (error)
        Debugger::LogError(error == std::errc::no_such_file_or_directory ? "创建失败 {0}" : "{0}", error.message());
}

SharedAccount LoginArgs::CurrentAccount() {
    if (!m_currentAccount)
        m_currentAccount = LastAccount() ? LastAccount() : AccountsList::CreateAccount();
    return m_currentAccount;
}

void LoginArgs::SetCurrentAccount(SharedAccount account) {
    m_config.Accounts.LastAccount = account->UserName;
    m_config.Accounts.SetAccount(account);
    // One without a name is not stored, though a damaged file may list one.
    const SharedAccount listed = account->UserName.empty() ? nullptr : m_config.Accounts.GetAccount(account->UserName);
    m_currentAccount = listed ? listed : std::move(account);
}

} // namespace game
