#pragma once

#include "framework/root/GameSystem.h"
#include "net/NetTypes.h"

namespace csproto {
struct CSMsgReqBody;
}

namespace game {

class NetConnectionBase;

/// Owns the connection to the game server, whose messages arrive as `NetEvent`s. Play needs none, so entering `Root`
/// makes it without connecting and leads straight on to `MainHome`.
///
///     csproto::CSMsgReqBody body;
///     const int id = csproto::CSProtoExtension::Construct<csproto::CSReqPay>(body);
///     body.Pay->ProductID = "7";
///     GameSystem::NetSys()->SendMsg(body, id, 0);
class NetSys : public GameSystem {
public:
    bool SysEnter() override;
    void SysUpdate() override;
    void SysLeave() override;
    void SysFinalize() override;

    // The main connection. Outside `Root` there is none, and these do nothing.
    void ConnectServer(const std::string& ip, int port, ConnectCallBack callback);
    /// A sequence number of 0 takes the next one. Without a link the request is dropped, with a warning.
    void SendMsg(const csproto::CSMsgReqBody& msg, int iCmdId, uint32_t iSeqID);
    void SendHeartBeat();
    bool IsConnected() const;
    uint32_t GetSeqID();
    bool IsOutOfHeatBeatTime() const;

    // A connection by its type; nothing for a type that has none.
    void SendMsg(ENetConnectType eType, const csproto::CSMsgReqBody& msg, int iCmdId, uint32_t iSeqID);
    bool IsConnected(ENetConnectType eType) const;
    void DisConnect(ENetConnectType eType);
    /// Makes the connection if need be. For any type but the main one.
    void ConnectionToServer(ENetConnectType eType, const std::string& ip, int port, ConnectCallBack connectCallback);

    /// Looks whether the device is on a local network, and says once each time that it has left it.
    void NotifyWifiEnv();
    bool CheckWifiEnv() const { return m_bWifi; }
    void NetConnectCallBack(bool bConnected);

private:
    /// Shared, so that a connection outlives a step whose listeners drop it.
    using Connection = std::shared_ptr<NetConnectionBase>;

    bool HasSlot(ENetConnectType eType) const;
    Connection ConnectionOf(ENetConnectType eType) const;
    Connection MakeConnection(ENetConnectType eType);

    std::vector<Connection> m_netConnectionMap{static_cast<size_t>(ENetConnectType::ConnectTypeEnd)};
    Connection m_mainConnection;
    bool m_bWifi = false;
    bool m_bWifiNotify = false;
};

} // namespace game
