#include "services/login/config/LoginConfig.h"

#include "engine/host/Secrets.h"
#include "foundation/logging/Debugger.h"
#include "services/login/config/ConfigXml.h"

#include <sstream>

namespace game {
namespace {

ConfigXml::Attributes AttributesOf(pugi::xml_node element) {
    return ConfigXml::Attributes(
        element, [](const char* name) { Debugger::LogWarning("{0}文件错误或者需要兼容 key={1}", "config.xml", name); });
}

/// Older files hold the password in plain. One that cannot be deciphered is not remembered.
std::string PasswordFrom(const std::string& stored) {
    return Secrets::IsSealed(stored) ? Secrets::Open(stored).value_or("") : stored;
}

std::string StoredForm(const std::string& password) {
    return password.empty() ? "" : Secrets::Seal(password).value_or("");
}

SharedAccount ReadAccount(const ConfigXml::Attributes& attributes) {
    const AccountInfo account{.UserName = attributes.Text("UserName"),
                              .Password = PasswordFrom(attributes.Text("Password")),
                              .GameZone = attributes.Int("LastZone"),
                              .GameServer = attributes.Int("LastServer"),
                              .Visitor = attributes.Bool("Visitor", true),
                              .LoginPlatform = attributes.Text("LoginPlatform", "None"),
                              .EnterGame = attributes.Bool("EnterGame", false),
                              .LoginName = attributes.Text("LoginName")};
    Debugger::Log("load xml user {0}", account.UserName);
    return std::make_shared<AccountInfo>(account);
}

AccountsList ReadAccounts(pugi::xml_node element) {
    AccountsList list{.LastAccount = AttributesOf(element).Text("LastAccount")};
    for (const pugi::xml_node account : ConfigXml::ChildElements(element))
        list.AccountInfoList.push_back(ReadAccount(AttributesOf(account)));
    return list;
}

pugi::xml_node AddElement(pugi::xml_node parent, const char* name,
                          std::initializer_list<std::pair<const char*, FormatArg>> attributes) {
    pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes)
        element.append_attribute(attribute) = value.ToText().c_str();
    return element;
}

void AddAccounts(pugi::xml_node parent, const AccountsList& list) {
    Debugger::Log("save xml user LastAccount {0}", list.LastAccount);
    const pugi::xml_node element = AddElement(parent, "Accounts", {{"LastAccount", list.LastAccount}});
    for (const SharedAccount& account : list.AccountInfoList) {
        Debugger::Log("save xml user {0} {1}", account->UserName, account->LoginPlatform);
        AddElement(element, "Account",
                   {{"UserName", account->UserName},
                    {"Password", StoredForm(account->Password)},
                    {"LastZone", account->GameZone},
                    {"LastServer", account->GameServer},
                    {"Visitor", account->Visitor},
                    {"LoginPlatform", account->LoginPlatform},
                    {"EnterGame", account->EnterGame},
                    {"LoginName", account->NameToLogIn()}});
    }
}

} // namespace

SharedAccount AccountsList::GetAccount(std::string_view name) const {
    const auto found = std::ranges::find(AccountInfoList, name, &AccountInfo::UserName);
    return found == AccountInfoList.end() ? nullptr : *found;
}

SharedAccount AccountsList::GetAccountToLogIn(std::string_view name) const {
    const auto found = std::ranges::find(AccountInfoList, name, &AccountInfo::NameToLogIn);
    return found == AccountInfoList.end() ? GetAccount(name) : *found;
}

void AccountsList::SetAccount(const SharedAccount& account) {
    if (!account || account->UserName.empty())
        return;
    const SharedAccount listed = GetAccount(account->UserName);
    if (!listed) {
        AccountInfoList.push_back(account);
        return;
    }
    if (listed != account)
        *listed = *account;
    // The record may be listed itself under the name it had before a login renamed it, and a file of an older version
    // may repeat a name. The first record of the name stays.
    std::erase_if(AccountInfoList,
                  [&](const SharedAccount& other) { return other != listed && other->UserName == listed->UserName; });
}

SharedAccount AccountsList::CreateAccount() {
    return std::make_shared<AccountInfo>(AccountInfo{.GameZone = AccountInfo::kNotChosen,
                                                     .GameServer = AccountInfo::kNotChosen,
                                                     .Visitor = true,
                                                     .LoginPlatform = "None"});
}

LoginConfig LoginConfig::Parse(std::string_view xml) {
    // The sections are known by their position, not by their names.
    const pugi::xml_document document = ConfigXml::Parse(xml);
    const std::vector<pugi::xml_node> sections = ConfigXml::ChildElements(document.document_element());
    if (sections.empty())
        throw ContentError("the document has no list of accounts");

    LoginConfig config{.Accounts = ReadAccounts(sections[0])};
    if (sections.size() > 1) {
        const ConfigXml::Attributes settings = AttributesOf(sections[1]);
        config.Settings = {settings.Bool("Agreement"), settings.Bool("Music"), settings.Bool("SoundSfx")};
    }
    if (sections.size() > 2)
        config.Notice.FirstOpen = AttributesOf(sections[2]).Bool("FirstOpen");
    return config;
}

std::string LoginConfig::ToXml() const {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("Config");
    AddAccounts(root, Accounts);
    AddElement(root, "Settings",
               {{"Agreement", Settings.Agreement}, {"Music", Settings.Music}, {"SoundSfx", Settings.SoundSfx}});
    AddElement(root, "Notice", {{"FirstOpen", Notice.FirstOpen}});

    std::ostringstream xml;
    document.save(xml, "  ");
    return xml.str();
}

} // namespace game
