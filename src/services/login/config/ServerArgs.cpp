#include "services/login/config/ServerArgs.h"

#include "foundation/files/FileEx.h"
#include "foundation/logging/Debugger.h"
#include "foundation/web/VessaWebHandler.h"
#include "framework/helpers/Callbacks.h"
#include "services/login/config/ConfigXml.h"

#include <sstream>

namespace game {
namespace {

template <class T>
const T* FirstWithId(const std::vector<T>& list, int id) {
    const auto found = std::ranges::find(list, id, &T::Id);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

ServerArgs::ServerArgs(const std::string& url, LoginDelegate finished, const LoginDelegate&, LoginDelegate failed)
    : m_onSuccess(std::move(finished)), m_onFailed(std::move(failed)) {
    if (url == "0") {
        LoadPackaged();
        return;
    }
    VessaWebHandler::Instance().GetContents(
        url,
        [weak = std::weak_ptr(m_self)](bool success, const auto& body) {
            if (const auto self = weak.lock())
                (*self)->OnServerListResponse(success, body);
        },
        ConfigXml::kMaxBytes);
}

const GameServer* ServerArgs::GetGameServerWithId(int id) const {
    return FirstWithId(m_config.GameServers, id);
}

const GameZone* ServerArgs::GetGameZoneWithId(int id) const {
    return FirstWithId(m_config.GameZones, id);
}

std::vector<GameServer> ServerArgs::GetZoneServers(int zone) const {
    if (!GetGameZoneWithId(zone))
        throw std::out_of_range(Format("the zone {0} is not listed", zone));
    std::vector<GameServer> servers;
    std::ranges::copy_if(m_config.GameServers, std::back_inserter(servers),
                         [zone](const GameServer& server) { return server.ZoneId == zone; });
    return servers;
}

void ServerArgs::HandleStream(std::istream& stream) {
    try {
        m_config = ServerConfig::Parse(FileEx::ReadToEnd(stream, ConfigXml::kMaxBytes));
    } catch (const std::exception& error) {
        Debugger::LogError("file=server.xml is wrong! {0}", error.what());
        return Report(false);
    }
    Report(true);
}

void ServerArgs::LoadPackaged() {
    const std::string path = FileEx::streamingAssetsPath() + "/server.xml";
    std::unique_ptr<std::istream> file;
    try {
        file = FileEx::OpenRead(path);
    } catch (const std::filesystem::filesystem_error&) {
        Debugger::LogError("local server xml file is not exists!  path = {0}", path);
        return Report(false);
    }
    Debugger::Log("use local xml path:{0}", path);
    HandleStream(*file);
}

void ServerArgs::OnServerListResponse(bool success, const std::optional<std::string>& body) {
    Debugger::Log("OnServerListResponse {0} {1}", success, !body);
    if (!success || !body)
        return Report(false);
    std::istringstream stream(*body);
    HandleStream(stream);
}

void ServerArgs::Report(bool success) {
    CallIfSet(std::exchange(success ? m_onSuccess : m_onFailed, nullptr));
}

} // namespace game
