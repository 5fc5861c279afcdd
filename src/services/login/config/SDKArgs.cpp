#include "services/login/config/SDKArgs.h"

#include "foundation/files/FileEx.h"
#include "foundation/logging/Debugger.h"
#include "framework/helpers/Callbacks.h"
#include "services/login/config/ConfigText.h"
#include "services/login/config/JsonSerialize.h"

namespace game {
namespace {

constexpr const char* kFileName = "sdkconfig.txt";

std::string Text(const Value& settings, std::string_view key) {
    if (!settings.Has(key)) {
        Debugger::LogError("file={0} is wrong! key is wrong! key={1}", kFileName, key);
        return {};
    }
    const std::optional<std::string> text = JsonSerialize::TextOf(settings, key);
    if (!text)
        throw ContentError(Format("{0} is null", key));
    if (text->empty())
        Debugger::LogError("file={0} is wrong! val is wrong! key={1}", kFileName, key);
    return *text;
}

int32_t Number(const Value& settings, std::string_view key) {
    const std::optional<int32_t> number = ConfigText::ParseInt(Text(settings, key));
    return number ? *number : throw ContentError(Format("{0} is no whole number", key));
}

CHANNEL_UI ChannelUiOf(const Value& settings) {
    const CHANNEL_UI ui{Number(settings, "sdkUI")};
    if (ui < CHANNEL_UI::None || ui > CHANNEL_UI::SDKWithoutUI)
        throw ContentError("sdkUI is not 0, 1 or 2");
    return ui;
}

/// Exactly one of the names, as the login screens take it.
std::string ChannelNameOf(const Value& settings) {
    std::string name = Text(settings, "channelName");
    if (!ParseEnum<CHANNEL_NAME>(name)) {
        std::string names;
        ForEachEnumerator<CHANNEL_NAME>([&](std::string_view each, CHANNEL_NAME) {
            names += names.empty() ? "" : ", ";
            names += each;
        });
        // The trailing blank of a name is worth seeing, a name as long as the file is not.
        constexpr size_t kShownBytes = 40;
        const std::string shown =
            name.size() <= kShownBytes ? Format("\"{0}\"", name) : Format("of {0} bytes", name.size());
        throw ContentError(Format("channelName {0} is none of {1}", shown, names));
    }
    return name;
}

SDKConfig Parse(std::string_view json) {
    const std::optional<Value> settings = JsonSerialize::DecodeJsonToDict(json);
    if (!settings)
        throw ContentError("it is no JSON object");
    return {.AppID = APP_ID{Number(*settings, "AppID")},
            .ChannelID = Number(*settings, "channelID"),
            .ChannelName = ChannelNameOf(*settings),
            .ChannelUI = ChannelUiOf(*settings),
            .ClientID = Number(*settings, "clientID"),
            .ServerUrl = Text(*settings, "server_url"),
            .NoticeUrl = Text(*settings, "notice_url"),
            .AppStoreUrl = Text(*settings, "appstore_url"),
            .ShareUrl = Text(*settings, "share_url"),
            .ShareType = Number(*settings, "share_type"),
            .LoginType = Number(*settings, "login_type")};
}

} // namespace

SDKArgs::SDKArgs(const LoginDelegate& success, const LoginDelegate& failed) {
    CallIfSet(Load() ? success : failed);
}

bool SDKArgs::Load() {
    const std::string path = FileEx::streamingAssetsPath() + '/' + kFileName;
    try {
        const std::unique_ptr<std::istream> file = FileEx::OpenRead(path);
        Debugger::Log("Loading {0}", path);
        m_config = Parse(FileEx::ReadToEnd(*file, JsonSerialize::kMaxBytes));
        return true;
    } catch (const std::filesystem::filesystem_error&) {
        Debugger::LogError("File not exist:{0}", path);
    } catch (const std::exception& error) {
        Debugger::LogError("file={0} is wrong! {1}", kFileName, error.what());
    }
    return false;
}

} // namespace game
