#pragma once

#include "foundation/web/IRequestHandler.h"
#include "services/login/config/SDKArgs.h"
#include "services/login/config/ServerConfig.h"

#include <memory>
#include <optional>

namespace game {

/// Obtains the server list, and reports once.
class ServerArgs final : public IRequestHandler {
public:
    /// The `url` "0" reads the packaged "server.xml" at once. Any other is downloaded and reported in a later frame,
    /// unless this loader is gone by then. A download has no time-out, so `timeout` is never called.
    ServerArgs(const std::string& url, LoginDelegate finished, const LoginDelegate& timeout, LoginDelegate failed);
    ServerArgs(const ServerArgs&) = delete;
    ServerArgs& operator=(const ServerArgs&) = delete;

    /// Empty until the list has been read.
    const ServerConfig& Config() const { return m_config; }
    /// These two give the first with that id, or null.
    const GameServer* GetGameServerWithId(int id) const;
    const GameZone* GetGameZoneWithId(int id) const;
    /// Throws `std::out_of_range` for a zone that is not listed.
    std::vector<GameServer> GetZoneServers(int zone) const;

    void HandleStream(std::istream& stream) override;

private:
    void LoadPackaged();
    void OnServerListResponse(bool success, const std::optional<std::string>& body);
    void Report(bool success);

    LoginDelegate m_onSuccess;
    LoginDelegate m_onFailed;
    ServerConfig m_config;
    std::shared_ptr<ServerArgs*> m_self = std::make_shared<ServerArgs*>(this); ///< A download holds it weakly.
};

} // namespace game
