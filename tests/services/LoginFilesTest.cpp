/*
 * Feeds the three login readers, for settings, server list and accounts, with good and damaged
 * files and checks both the values read and the outcome reported. The settings and the server list
 * come from the host's packaged files, the accounts from config.xml in the data folder, which is
 * also saved and read back. Readers report through delegates that append a word to one shared
 * string; TakeReport() empties it, so a test has to take the report of one read before judging the
 * next.
 */
#include "engine/formats/Json.h"
#include "services/login/config/LoginArgs.h"
#include "services/login/config/ServerArgs.h"
#include "support/LoginTest.h"

namespace game {
namespace {

using namespace testing;
using engine::Value;

class LoginFiles : public support::LoginTest {
protected:
    // Appends instead of assigning, so a reader that reported twice would leave "successsuccess"
    // and fail the comparison. The delegate holds the fixture by pointer and must not outlive the
    // test.
    LoginDelegate Report(const char* word) {
        return [this, word] { reported += word; };
    }
    std::string TakeReport() { return std::exchange(reported, {}); }

    // The reader is a temporary. Returning SDKConfig by value lets the settings outlive it.
    SDKConfig ReadSettings() { return SDKArgs(Report("success"), Report("failed")).Config(); }
    ServerArgs ReadServers(const std::string& xml) {
        host.packaged["server.xml"] = xml;
        return ServerArgs("0", Report("success"), Report("timeout"), Report("failed"));
    }
    LoginArgs ReadAccounts() { return LoginArgs(Report("success"), Report("failed"), Report("first")); }
    LoginArgs ReadAccounts(const std::string& xml) {
        // Replace() returns something that converts to false on success, so this stops a test from
        // judging a file that was not written.
        EXPECT_FALSE(Files::Replace(accountsFile, xml));
        return ReadAccounts();
    }

    std::string reported;
    const std::filesystem::path accountsFile = DataFolder() / "config.xml";
};

TEST_F(LoginFiles, SettingsTakeNumbersAsTextAndForgiveAMissingText) {
    // The text "3" is accepted as the number 3, which is APP_ID::Quellin. The null share_url below
    // is logged and becomes empty text, yet the read still succeeds.
    SetSdkConfig("AppID", "3");
    SetSdkConfig("share_url", {});
    SetSdkConfig("channelName", "GooglePlay");
    const SDKConfig settings = ReadSettings();
    EXPECT_EQ(TakeReport(), "success");
    EXPECT_EQ(settings.AppID, APP_ID::Quellin);
    EXPECT_EQ(settings.ShareUrl, "");
    EXPECT_EQ(settings.ChannelName, "GooglePlay");
    EXPECT_THAT(Logged(), HasSubstr("file=sdkconfig.txt is wrong! key is wrong! key=share_url"));
}

TEST_F(LoginFiles, SettingsNameOneOfTheChannelsExactly) {
    // A trailing space, another case, empty text, an unlisted name, a number and null all fail, so
    // the name is neither trimmed nor folded before it is compared.
    for (const Value& name : std::vector<Value>{"Vormi ", "vormi", "", "Steam", 2, {}, std::string(100'000, 'V')}) {
        SCOPED_TRACE(engine::ToJson(name));
        host.packaged.clear();
        SetSdkConfig("channelName", name);
        ReadSettings();
        EXPECT_EQ(TakeReport(), "failed");
    }
    EXPECT_THAT(Logged(),
                HasSubstr(R"(file=sdkconfig.txt is wrong! channelName "Vormi " is none of None, iOS, Vormi,)"));
    // A name of 100,000 characters is logged by its length, which keeps the whole log shorter than
    // that one name.
    EXPECT_THAT(Logged(), HasSubstr("channelName of 100000 bytes is none of"));
    EXPECT_LT(Logged().size(), 100'000u);
}

TEST_F(LoginFiles, BadSettingsFail) {
    // The values sit just outside what is accepted: 1 << 31 is 2147483648, one more than a 32-bit
    // int holds, and sdkUI is tried at 3 and at -1. The last text is 2 MiB long. A null clientID
    // fails, although a null share_url is forgiven.
    for (const auto& [key, value] : std::vector<Value::Entry>{{"AppID", "six"},
                                                              {"clientID", {}},
                                                              {"channelID", 1.5},
                                                              {"share_type", int64_t{1} << 31},
                                                              {"sdkUI", 3},
                                                              {"sdkUI", -1},
                                                              {"share_url", std::string(2 << 20, 'x')}}) {
        SCOPED_TRACE(key);
        // Drops the previous round's file, so that its bad value cannot be the cause of this
        // round's failure.
        host.packaged.clear();
        SetSdkConfig(key, value);
        ReadSettings();
        EXPECT_EQ(TakeReport(), "failed");
    }

    host.packaged.clear();
    SetSdkConfig("share_url", {});
    // substr(1) cuts the opening brace, so the joined text holds share_url twice, both times null.
    // One null is accepted, so it is the repeated key that fails.
    const std::string withNull = R"({"share_url":null,)" + host.packaged["sdkconfig.txt"]->substr(1);
    for (const auto& text : std::vector<std::optional<std::string>>{std::nullopt, "", "[]", "{", withNull}) {
        host.packaged["sdkconfig.txt"] = text;
        ReadSettings();
        EXPECT_EQ(TakeReport(), "failed") << text.value_or("no file");
    }
}

TEST_F(LoginFiles, TheServerListIsReadByElementNameAtAnyDepth) {
    // The second AuthServer replaces the first, though it is nested deeper. The declared entity
    // stays as the text "&big;", while the standard "&amp;" is decoded. Server 8 stands after the
    // closing GameServers tag and is therefore not listed, which leaves zone 2 without servers.
    const ServerArgs list = ReadServers(R"(<!DOCTYPE any [<!ENTITY big "expanded">]>
        <any><AuthServer Address="old"/><in><AuthServer Address="new" Port="81"/></in>
          <GameZones><GameZone Id="1" Name="&big; &amp;" Default="7"/><GameZone Id="2" Default="8"/></GameZones>
          <GameServers>
            <GameServer Id="7" Number="1" Zone="1" Name="first" NewServer="2" Heat="" PayType="4"/>
            <GameServer Id="7" Number="2" Zone="1" Name="twin" NewServer="0"/>
          </GameServers>
          <GameServer Id="8" Number="3" Zone="2" Name="after the closing tag"/></any>)");
    ASSERT_EQ(TakeReport(), "success");
    EXPECT_THAT(list.Config().AuthServer, FieldsAre("new", "81"));
    EXPECT_THAT(*list.GetGameZoneWithId(1), FieldsAre(1, "&big; &", 7));
    // Two servers share id 7. The lookup by id returns the first, the one with PayType 4, while
    // the zone lists both. NewServer="2" counts as true and "0" as false.
    EXPECT_EQ(list.GetGameServerWithId(7)->PayType, 4);
    EXPECT_THAT(list.GetZoneServers(1),
                ElementsAre(Field(&GameServer::NewServer, true), Field(&GameServer::NewServer, false)));
    EXPECT_THAT(list.GetZoneServers(2), IsEmpty());
    // A zone that is known but empty gives an empty list; an unknown zone throws.
    EXPECT_THROW(list.GetZoneServers(3), std::out_of_range);
}

TEST_F(LoginFiles, ABadServerListFails) {
    const std::string zones = R"(<GameZones><GameZone Id="1" Default="1"/></GameZones>)";
    const std::string servers = "<GameServers></GameServers>";
    std::string deep;
    // Makes 300,000 opening tags and then as many closing ones: 900,000 + 1,200,000 = 2,100,000
    // characters. One copy between the lists is accepted. Three copies, 6,300,000 characters, are
    // refused below although they nest no deeper.
    for (const char* tag : {"<a>", "</a>"}) {
        for (int depth = 0; depth < 300'000; ++depth)
            deep += tag;
    }
    ReadServers("<r>" + zones + deep + servers + "</r>");
    ASSERT_EQ(TakeReport(), "success");

    // The cases are missing, self-closing, empty or unclosed lists, a second root, a server with
    // too few attributes, an id that is not wholly a number, and too long a text. The quoted ">"
    // and "/>" check that the end of a tag is not looked for inside attribute values.
    for (const std::string& inside : std::vector<std::string>{
             zones, servers, zones + "<GameServers/>", zones + R"(<GameServers Note='>' Also="/>"/>)",
             "<GameZones></GameZones>" + servers, zones + "<GameServers>", zones + servers + "</r><r>",
             zones + R"(<GameServers><GameServer Id="1" Zone="1"/></GameServers>)",
             R"(<GameZones><GameZone Id="1x" Default="1"/></GameZones>)" + servers,
             zones + servers + deep + deep + deep}) {
        SCOPED_TRACE(inside.substr(0, 150));
        // A failed read leaves the configuration empty, even where the zones before the fault were
        // well formed.
        EXPECT_THAT(ReadServers("<r>" + inside + "</r>").Config().GameZones, IsEmpty());
        EXPECT_EQ(TakeReport(), "failed");
    }
}

TEST_F(LoginFiles, AnOlderAccountFileIsReadByPositionAndSavedProtected) {
    // The elements are called x, y, z and s, so accounts and settings can be found only by their
    // place. Attributes still go by name, and "FALSE", "true" and "False" show that the case of a
    // boolean does not matter.
    LoginArgs accounts = ReadAccounts(R"(<?xml version="1.0"?><!-- old --><x><y LastAccount="b">
        <z UserName="a" Password="secret-a" LastZone="1" LastServer="2"/>
        <z UserName="b" LastZone="-2147483648" LastServer="0" Visitor="FALSE" LoginPlatform="WeChat" EnterGame="true"/>
        </y><s Agreement="true" Music="False" SoundSfx="True"/></x>)");
    ASSERT_EQ(TakeReport(), "success");
    EXPECT_EQ(accounts.CurrentAccount()->UserName, "b");
    // Takes the place of the "a" that was read. Its password holds characters that XML must
    // escape, so the read at the end proves the whole way out and back.
    accounts.Config().Accounts.SetAccount(
        std::make_shared<AccountInfo>(AccountInfo{"a", "secret-<&>", 3, 4, true, "None"}));
    // The new account has no name yet, which is why LastAccount is saved as empty text.
    accounts.SetCurrentAccount(AccountsList::CreateAccount());
    accounts.SaveXml();

    using std::filesystem::perms;
    EXPECT_EQ(status(accountsFile).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(status(DataFolder() / "keystore/secret.key").permissions(), perms::owner_read | perms::owner_write);
    const std::string xml = *Files::Read(accountsFile);
    EXPECT_THAT(xml, Not(HasSubstr("secret-")));
    // An account without a password keeps an empty attribute instead of a sealed one. LoginName
    // was absent from the older file and is filled from UserName when saving.
    EXPECT_THAT(xml, HasSubstr(R"(<Account UserName="b" Password="" LastZone="-2147483648" LastServer="0" )"
                               R"(Visitor="False" LoginPlatform="WeChat" EnterGame="True" LoginName="b" />)"));
    EXPECT_THAT(xml, AllOf(HasSubstr(R"(<Accounts LastAccount="">)"), HasSubstr(R"(<Notice FirstOpen="False" />)"),
                           HasSubstr(R"(<Settings Agreement="True" Music="False" SoundSfx="True" />)")));
    EXPECT_THAT(ReadAccounts().Config().Accounts.AccountInfoList,
                ElementsAre(Pointee(FieldsAre("a", "secret-<&>", 3, 4, true, "None", false, "a")), _));
}

TEST_F(LoginFiles, APasswordIsReadPlainOrSealedButNotAltered) {
    LoginArgs accounts = ReadAccounts(
        R"(<x><y LastAccount="a"><z UserName="a" Password="secret-a" LastZone="1" LastServer="2"/></y></x>)");
    EXPECT_THAT(*accounts.LastAccount(), FieldsAre("a", "secret-a", 1, 2, true, "None", false, ""));
    accounts.SaveXml();
    const std::string xml = *Files::Read(accountsFile);
    EXPECT_EQ(ReadAccounts().LastAccount()->Password, "secret-a");

    // Points six characters before the quote that closes the sealed password.
    const size_t inCipher = xml.find("\" LastZone") - 6;
    // Writes 'B' where an 'A' stands and 'A' otherwise, so the character surely changes, and then
    // tries '!'. Both must give an empty password, not a slightly different one.
    for (const char damage : {xml[inCipher] == 'A' ? 'B' : 'A', '!'})
        EXPECT_EQ(ReadAccounts(std::string(xml).replace(inCipher, 1, 1, damage)).LastAccount()->Password, "");
}

TEST_F(LoginFiles, AnAccountIsListedOnceUnderItsName) {
    // "a" appears twice and the last account has no name, so the list has a repeat to settle and a
    // blank entry to keep.
    LoginArgs accounts = ReadAccounts(R"(<x><y LastAccount="b">
        <z UserName="a" LastZone="1" LastServer="1"/><z UserName="b" LastZone="2" LastServer="2"/>
        <z UserName="a" LastZone="3" LastServer="3"/><z UserName="" LastZone="4" LastServer="4"/></y></x>)");
    AccountsList& list = accounts.Config().Accounts;
    const SharedAccount b = list.GetAccount("b");
    // As a login renames an account after what the service answers.
    b->UserName = "a";
    b->LoginName = "b";
    // After the renaming, two accounts would be called "a". Making this one current drops the
    // other, so the survivor has zone 2 and still "b" as its login name.
    accounts.SetCurrentAccount(b);

    EXPECT_THAT(list.AccountInfoList, ElementsAre(Pointee(FieldsAre("a", "", 2, 2, true, "None", false, "b")),
                                                  Pointee(Field(&AccountInfo::GameZone, 4))));
    EXPECT_EQ(accounts.CurrentAccount(), list.AccountInfoList.at(0));
    EXPECT_EQ(list.GetAccountToLogIn("b"), list.AccountInfoList.at(0));
    EXPECT_EQ(list.GetAccountToLogIn("a"), list.AccountInfoList.at(0)) << "by the name it shows";
    EXPECT_EQ(list.GetAccountToLogIn("c"), nullptr);

    const SharedAccount fresh = AccountsList::CreateAccount();
    // The blank account becomes current without being listed, so the size stays 2.
    accounts.SetCurrentAccount(fresh);
    EXPECT_EQ(accounts.CurrentAccount(), fresh);
    EXPECT_EQ(list.AccountInfoList.size(), 2u);
}

TEST_F(LoginFiles, ASaveThatFailsLeavesTheOldFile) {
    const std::string old = R"(<x><y><z UserName="a" LastZone="1" LastServer="2"/></y></x>)";
    const LoginArgs accounts = ReadAccounts(old);
    // A directory occupies the name of the temporary file, so the save fails before config.xml is
    // replaced.
    std::filesystem::create_directory(DataFolder() / "config.xml.tmp");
    accounts.SaveXml();
    EXPECT_EQ(Files::Read(accountsFile), old);
    EXPECT_THAT(Logged(), HasSubstr(std::make_error_code(std::errc::file_exists).message()));
}

TEST_F(LoginFiles, ADamagedAccountFileLeavesNothing) {
    ReadAccounts();
    // A missing file is reported as "first", which keeps a first run apart from a damaged file.
    EXPECT_EQ(TakeReport(), "first");
    const std::string good = R"(<x><y><z UserName="a" Password="secret-a" LastZone="1" LastServer="2"/>)";
    // The last three texts begin with a valid account and then break: unclosed elements, an
    // account without a name, and "yes" as a boolean. That valid account must not survive on its
    // own.
    for (const std::string& xml : std::vector<std::string>{"", "<x/>", good, good + R"(<z LastZone="1"/></y></x>)",
                                                           good + R"(</y><s Agreement="yes"/></x>)"}) {
        SCOPED_TRACE(xml);
        EXPECT_THAT(ReadAccounts(xml).Config().Accounts.AccountInfoList, IsEmpty());
        EXPECT_EQ(TakeReport(), "failed");
    }
}

} // namespace
} // namespace game
