/*
 * Keeps a table with one slot per connection type and passes the game's calls on to the connection
 * found there. Entering the system makes the main connection and stores it twice, in its slot and
 * in `m_mainConnection`. Calls that name no type go through `m_mainConnection`, while the frame
 * update and the calls that take a type look in the table. Leaving empties only
 * `m_mainConnection`; the table keeps its reference until `SysFinalize` or the next `SysEnter`.
 */
#include "net/NetSys.h"

#include "engine/host/Host.h"
#include "foundation/logging/Debugger.h"
#include "framework/root/GameRoot.h"
#include "net/NetConnectionFactory.h"
#include "net/messages/CSProtoExtension.h"

namespace game {

bool NetSys::SysEnter() {
    m_mainConnection = MakeConnection(ENetConnectType::MainConnection);
    GameRoot::SwitchToState(EGameStateType::MainHome);
    return false;
}

void NetSys::SysUpdate() {
    if (const Connection connection = ConnectionOf(ENetConnectType::MainConnection))
        connection->Update();
}

void NetSys::SysLeave() {
    // The member is emptied before `Disconnect` runs, so code that it calls back already finds no
    // main connection.
    if (const Connection connection = std::exchange(m_mainConnection, nullptr))
        connection->Disconnect();
    Debugger::Log("CNetSys::SysLeave()");
}

void NetSys::SysFinalize() {
    GameSystem::SysFinalize();
    // Goes through the table, because `SysLeave` may have emptied `m_mainConnection` already.
    DisConnect(ENetConnectType::MainConnection);
    // From here on no type has a slot: `ConnectionOf` returns null and `MakeConnection` would
    // throw.
    m_netConnectionMap.clear();
    m_mainConnection = nullptr;
}

void NetSys::ConnectServer(const std::string& ip, int port, ConnectCallBack callback) {
    if (m_mainConnection)
        m_mainConnection->ConnectServer(ip, port, std::move(callback));
}

void NetSys::SendMsg(const csproto::CSMsgReqBody& msg, int iCmdId, uint32_t iSeqID) {
    if (!m_mainConnection)
        return;
    m_mainConnection->SendMsg(msg, iCmdId, iSeqID);
    Debugger::LogDebug("SendMsg: {0}", iCmdId);
}

void NetSys::SendHeartBeat() {
    csproto::CSMsgReqBody body;
    // Sets the `Hello` member and returns its field number, 10001.
    const int id = csproto::CSProtoExtension::Construct<csproto::CSReqHello>(body);
    SendMsg(body, id, 0);
}

bool NetSys::IsConnected() const {
    return m_mainConnection && m_mainConnection->IsConnected();
}

uint32_t NetSys::GetSeqID() {
    // Each call uses a number up. The 0 for a missing connection is no real number, since counting
    // starts at 1.
    return m_mainConnection ? m_mainConnection->MsgSeq() : 0;
}

bool NetSys::IsOutOfHeatBeatTime() const {
    return m_mainConnection && m_mainConnection->IsOutOfHeatBeatTime();
}

void NetSys::SendMsg(ENetConnectType eType, const csproto::CSMsgReqBody& msg, int iCmdId, uint32_t iSeqID) {
    if (const Connection connection = ConnectionOf(eType))
        connection->SendMsg(msg, iCmdId, iSeqID);
}

bool NetSys::IsConnected(ENetConnectType eType) const {
    const Connection connection = ConnectionOf(eType);
    return connection && connection->IsConnected();
}

void NetSys::DisConnect(ENetConnectType eType) {
    if (const Connection connection = ConnectionOf(eType))
        connection->Disconnect();
}

void NetSys::ConnectionToServer(ENetConnectType eType, const std::string& ip, int port,
                                ConnectCallBack connectCallback) {
    if (eType == ENetConnectType::MainConnection || !HasSlot(eType))
        return;
    const Connection connection = ConnectionOf(eType) ? ConnectionOf(eType) : MakeConnection(eType);
    connection->ConnectServer(ip, port, std::move(connectCallback));
    Debugger::Log("ConnectServer {0}:{1}:{2}", ip, port, eType);
}

void NetSys::NotifyWifiEnv() {
    m_bWifi = Host::Current().IsOnLocalNetwork();
    // Off the network twice running logs once: the first call sets `m_bWifiNotify` and the second
    // finds it set. Being back on the network clears it.
    if (!m_bWifi && !m_bWifiNotify)
        Debugger::Log("当前无Wifi网络，请保持网络畅通。");
    m_bWifiNotify = !m_bWifi;
}

void NetSys::NetConnectCallBack(bool bConnected) {
    if (!bConnected)
        Debugger::Log("网络异常");
}

bool NetSys::HasSlot(ENetConnectType eType) const {
    // A negative type turns into a huge `size_t`, so one comparison refuses both ends of the
    // range.
    return static_cast<size_t>(eType) < m_netConnectionMap.size();
}

NetSys::Connection NetSys::ConnectionOf(ENetConnectType eType) const {
    return HasSlot(eType) ? m_netConnectionMap[static_cast<size_t>(eType)] : nullptr;
}

NetSys::Connection NetSys::MakeConnection(ENetConnectType eType) {
    Connection& slot = m_netConnectionMap.at(static_cast<size_t>(eType));
    slot = NetConnectionFactory::Instance().CreateConnection();
    slot->SetNetType(eType);
    return slot;
}

} // namespace game
