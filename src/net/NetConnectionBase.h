#pragma once

#include "net/LockedQueue.h"
#include "net/NetTypes.h"
#include "net/Packet.h"

#include <atomic>
#include <chrono>

namespace game {

/// A connection to a game server, whatever carries it. It outlives its links, and so do its send list and its
/// sequence numbers. All of it belongs to the main thread, except the state and the send list.
class NetConnectionBase {
public:
    static constexpr double HeartBeatTime = 10;
    static constexpr int TcpClientReceiveBufferSize = 262'144;
    static constexpr int TcpClientSendBufferSize = 262'144;
    static constexpr std::chrono::milliseconds TcpClientReceiveTimeout{10'000};
    static constexpr std::chrono::milliseconds TcpClientSendTimeout{10'000};

    virtual ~NetConnectionBase() = default;

    /// On the thread that changed the state.
    virtual void OnNotifyNewState() {}
    virtual bool IsConnected() const { return NetState() == ENetStateType::Connected; }
    virtual void Disconnect() {}
    virtual void ConnectServer(const std::string& /*ip*/, int /*port*/, ConnectCallBack /*connectCallback*/) {}
    /// A sequence number of 0 takes the next one.
    virtual void SendMsg(const csproto::CSMsgReqBody& /*msg*/, int /*iCmdId*/, uint32_t /*iSeqID*/) {}
    /// Once a frame.
    virtual void Update() { ProcessMsg(NetState()); }

    ENetStateType NetState() const { return m_netState; }
    void SetNetState(ENetStateType state);
    ENetConnectType NetType() const { return m_netType; }
    void SetNetType(ENetConnectType type) { m_netType = type; }
    /// Takes the next sequence number.
    uint32_t MsgSeq() { return m_dwMsgSeq++; }

    /// The state's status text, which is logged when it differs from the last one.
    std::string_view ProcessMsg(ENetStateType state);
    bool IsOutOfHeatBeatTime() const;

protected:
    /// In one step, for other threads.
    void ReplaceNetState(ENetStateType expected, ENetStateType state);
    /// Queues the heartbeat when it is due. It counts real time, so a paused game keeps its link.
    void SendHello();

    LockedQueue<CSMsgRequest> m_CSMsgCToSend;

private:
    std::atomic<ENetStateType> m_netState = ENetStateType::None;
    ENetConnectType m_netType = ENetConnectType::MainConnection;
    uint32_t m_dwMsgSeq = 1;
    double m_heartBeatTime = 0;
    std::string_view m_processMsg;
};

} // namespace game
