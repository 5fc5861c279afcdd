/*
 * Feeds damaged input to the readers of saves, preferences, tables, level data, configuration and
 * network packets. A test builds or loads one good sample, and the fixture mutates it as raw bytes
 * or as JSON and passes each mutant to a reader that answers whether it was accepted. Some readers
 * may throw a named type of exception, which ReadsWithout takes as a refusal; others are called
 * bare and must cope without throwing. Where errors are logged instead, the answer is tied to the
 * error count before and after.
 */
#include "Mutator.h"

#include "data/Lookups.h"
#include "data/VormiDataSerializer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/formats/Json.h"
#include "engine/formats/Nrbf.h"
#include "engine/host/Preferences.h"
#include "foundation/ciphers/RSATool.h"
#include "foundation/resources/AssetBundleManager.h"
#include "gameplay/level/LevelData.h"
#include "net/Packet.h"
#include "player/GameSaver.h"
#include "player/save/GameSaverConstant.h"
#include "player/save/GameSaverStorage.h"
#include "player/save/SaveGameZK3.h"
#include "services/login/config/JsonSerialize.h"
#include "services/login/config/LoginConfig.h"
#include "services/login/config/ServerConfig.h"
#include "support/GameTest.h"
#include "support/ServerSchema.h"

#include <fstream>

namespace faults {
namespace {

using namespace game;

class DamagedFormats : public support::GameTest {
protected:
    using Reader = std::function<bool(const std::string&)>;

    // Damages the input without regard to its format, which suits binary data and also tries the
    // outermost parser of a text format.
    void ExpectSurvivesBytes(const std::string& good, int count, const Reader& reads) {
        ExpectSurvives(good, m_mutator.Count(count), std::bind_front(&Mutator::Bytes, &m_mutator), Forgetful(reads));
    }
    void ExpectSurvivesJson(const std::string& good, int count, const Reader& reads) {
        ExpectSurvives(good, m_mutator.Count(count), std::bind_front(&Mutator::Json, &m_mutator), Forgetful(reads));
    }
    /// What the readers log of a million mutants would outgrow the limit on allocations.
    static Reader Forgetful(const Reader& reads) {
        // The wrapper holds its own copy of the reader, since it is used after this function has
        // returned. The log is emptied before the reader starts, so a reader that compares error
        // counts takes both of them after that.
        return [reads](const std::string& input) {
            ForgetLogged();
            return reads(input);
        };
    }

    static std::string Streamed(const std::string& name) {
        return Files::Read(Resources::StreamingAssetsPath() / name).value();
    }
    /// Without waiting for the disk.
    static void Put(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::remove(file);
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before a reader opens it.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    Mutator m_mutator;
};

TEST_F(DamagedFormats, Save) {
    StartSystems();
    ObjPlayer& player = GameSaver::Instance().Recoder;
    player.m_bag.AddItem(EItemId::Gold, 150);
    GameSaver::Instance().Save();
    // With the backup gone, what is loaded can come only from the damaged file.
    std::filesystem::remove(SaveGameZK3::PathOf(GameSaverConstant::g_identifierBackUp));
    const std::filesystem::path file = GameSaverStorage::GetSaveDataPath();

    ExpectSurvivesJson(DecodeSaveText(*Files::Read(file), ESaveEncoding::Utf8), 200, [&](const std::string& text) {
        Put(file, text);
        const int errors = Log::ErrorCount();
        // A fresh player for each mutant, so nothing from an earlier load can hide what this one
        // failed to fill in.
        ObjPlayer loaded;
        loaded.LoadData(GameSaverStorage::Load());
        // Whatever was loaded must not keep the player from ever saving again.
        SaveGameJsonSerializer().Serialize(SaveTree::From(Storage_Player(loaded)));
        return Log::ErrorCount() == errors;
    });
}

TEST_F(DamagedFormats, EncipheredSave) {
    const SaveOptions options{
        .encode = true, .encoder = std::make_shared<SaveGameAesEncoder>(1), .encoding = ESaveEncoding::Utf16};
    SaveGameZK3::Save("Secret", Storage_ItemData{7, 150}, options);
    const std::filesystem::path file = SaveGameZK3::PathOf("Secret");

    ExpectSurvivesBytes(*Files::Read(file), 300, [&](const std::string& bytes) {
        Put(file, bytes);
        std::optional<Storage_ItemData> item;
        ReadsWithout<std::exception>([&] { item = SaveGameZK3::Load<Storage_ItemData>("Secret", options); });
        // Damage may make the save unreadable, but must not bring back another count than the 150
        // that was stored. If Load throws, the item stays empty and the mutant counts as refused.
        EXPECT_TRUE(!item || item->m_count == 150);
        return item.has_value();
    });
}

TEST_F(DamagedFormats, Preferences) {
    const std::filesystem::path file = DataFolder() / "damaged.json";
    ExpectSurvivesJson(R"({"runs":3,"volume":0.5,"name":"海"})", 500, [&](const std::string& text) {
        Put(file, text);
        const Preferences preferences(file);
        // Damage to the digits or the exponent can make a number too large for a float, and
        // infinity must not reach the caller.
        EXPECT_TRUE(std::isfinite(preferences.GetFloat("volume")));
        // A count of 0 or an empty name means that the good value was lost, so the mutant counts
        // as refused even though nothing was thrown.
        return preferences.GetInt("runs") != 0 && !preferences.GetString("name").empty();
    });
}

TEST_F(DamagedFormats, Tables) {
// Turns one list of tables into pairs of name and type. The name is also the resource's name under
// Data, so a table added to the list is tested without further work here.
#define NAME_AND_TYPE(TABLE) {#TABLE, typeid(TABLE)},
    const std::pair<std::string, std::type_index> tables[] = {ALL_TABLES(NAME_AND_TYPE)};
#undef NAME_AND_TYPE
    const VormiDataSerializer model;
    for (const auto& [name, type] : tables) {
        SCOPED_TRACE(name);
        const std::string good = Resources::ReadBytes("Data/" + name).value();
        // An empty table is valid but has no bytes to damage.
        if (good.empty())
            continue;
        // The key depends on the table alone and is looked up once, when the lambda is made, and
        // not for each mutant.
        ExpectSurvivesBytes(good, 40, [&, key = model.GetKeyImpl(type)](const std::string& bytes) {
            wire::Reader reader(bytes);
            return ReadsWithout<wire::Error>([&] { model.Deserialize(key, {}, reader); });
        });
    }
}

TEST_F(DamagedFormats, Nrbf) {
    const std::string name(AssetBundleManager::m_ABConfigABName);
    const Ref<AssetBundle> catalogue = AssetBundle::LoadFromMemory(Streamed("AssetBundle/" + name));
    // The bundle itself stays whole; only the object stream of the text asset inside it is
    // damaged. The bundle and that asset go by the same name.
    ExpectSurvivesBytes(catalogue->LoadAsset<TextAsset>(name)->Bytes(), 100,
                        [](const std::string& bytes) { return ReadsWithout<ContentError>([&] { ReadNrbf(bytes); }); });
    // Goes one step further than ReadNrbf alone, since the decoded stream must also make sense as
    // a level.
    ExpectSurvivesBytes(
        *Resources::ReadBytes(Resources::List("LevelDatas").front()), 1000,
        [](const std::string& bytes) { return ReadsWithout<ContentError>([&] { LevelData::Decode(bytes); }); });
}

TEST_F(DamagedFormats, Xml) {
    ExpectSurvivesBytes(Streamed("server.xml"), 1000, [](const std::string& xml) {
        return ReadsWithout<ContentError>([&] { ServerConfig::Parse(xml); });
    });

    LoginConfig config;
    config.Accounts.SetAccount(std::make_shared<AccountInfo>(AccountInfo{"robin", "hood1234", 1, 2}));
    ExpectSurvivesBytes(config.ToXml(), 500, [](const std::string& xml) {
        // Writes out again what was parsed, so a damaged value that gets through parsing must also
        // survive being written.
        return ReadsWithout<ContentError>([&] { LoginConfig::Parse(xml).ToXml(); });
    });

    ExpectSurvivesBytes(RSATool::PublicKey(), 200, [](const std::string& xml) {
        // A damaged key may fail while it is parsed or only when it is used, so any standard
        // exception counts as a refusal.
        return ReadsWithout<std::exception>([&] { RSATool::EncryptWithKey("text", xml); });
    });
}

TEST_F(DamagedFormats, Json) {
    ExpectSurvivesJson(Streamed("deployment.json"), 500, [](const std::string& json) {
        return ReadsWithout<ContentError>([&] { Deployment::Parse(json); });
    });

    const std::string reply =
        R"({"state":1,"data":{"userID":7,"token":"secret","username":"robin"},"list":[1.5,null]})";
    ExpectSurvivesJson(reply, 1000, [](const std::string& json) {
        // These calls stand outside ReadsWithout, so none of them may throw, even on text that is
        // not JSON. Then DecodeJsonToDict gives nothing, and the lookups run on an empty Value.
        JsonSerialize::WithoutSecrets(json);
        const Value fields = JsonSerialize::DecodeJsonToDict(json).value_or(Value());
        // Asks for text where the good reply has a list; only that the call returns matters.
        JsonSerialize::TextOf(fields, "list");
        return JsonSerialize::TextOf(fields, "state") && JsonSerialize::TextOf(fields["data"], "token");
    });
}

TEST_F(DamagedFormats, Packets) {
    const std::string everyAnswer = support::ServerSchema().EncodeFull("CSMsgResBody");
    ExpectSurvivesBytes(everyAnswer, 1000, [codec = PacketCodec()](std::string body) {
        // Enciphers the damaged body, so that deciphering brings back the mutant and not noise.
        // The body is taken by value because Cipher changes it in place.
        PacketCodec::Cipher(body, Deployment::Get().gameServerKey);
        // The length is that of the mutant, so a body that grew or shrank is not turned away for
        // its size before its contents are read.
        const CSMsgHead head{.PkgLength = static_cast<uint32_t>(body.size())};
        const int errors = Log::ErrorCount();
        const bool decoded = codec.DecodePacket(head.ToByte() + body).has_value();
        // A refused packet must leave an error in the log, and a decoded one must not.
        EXPECT_EQ(decoded, Log::ErrorCount() == errors);
        return decoded;
    });
}

} // namespace
} // namespace faults
