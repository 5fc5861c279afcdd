/*
 * Keeps the state of a connection, turns it into text for display, and sends a hello at intervals
 * while connected. State changes are atomic, and subclasses or listeners hear of them through
 * OnNotifyNewState.
 */
#include "net/NetConnectionBase.h"

#include "foundation/logging/Debugger.h"
#include "net/messages/CSProtoExtension.h"

namespace game {
namespace {

std::string_view StatusText(ENetStateType state) {
    switch (state) {
    case ENetStateType::None: return "none";
    case ENetStateType::Connecting: return "服务器连接中...";
    case ENetStateType::WaitingLogin: return "服务器等待登录信息...";
    case ENetStateType::Connected: return "服务器已连接.";
    case ENetStateType::DisConnected: return "服务器已断开连接.";
    case ENetStateType::ConnectServerError: return "服务器连接异常.";
    case ENetStateType::ServerIsFull: return "服务器已爆满.";
    case ENetStateType::ServerWaitting: return "服务器排队中...";
    case ENetStateType::ReTry: return "服务器重新尝试连接.";
    }
    return "不明确的服务器连接状态.";
}

} // namespace

void NetConnectionBase::SetNetState(ENetStateType state) {
    // The exchange returns the old state, so setting the same state again notifies nobody.
    if (m_netState.exchange(state) != state)
        OnNotifyNewState();
}

void NetConnectionBase::ReplaceNetState(ENetStateType expected, ENetStateType state) {
    // Takes effect only if the state is still the expected one, so a change made meanwhile by
    // another thread is kept.
    if (m_netState.compare_exchange_strong(expected, state))
        OnNotifyNewState();
}

std::string_view NetConnectionBase::ProcessMsg(ENetStateType state) {
    const std::string_view text = StatusText(state);
    // Repeated calls with an unchanged state log once.
    if (std::exchange(m_processMsg, text) != text)
        Debugger::LogWarning(text);
    return text;
}

bool NetConnectionBase::IsOutOfHeatBeatTime() const {
    return Time::Real() - m_heartBeatTime > HeartBeatTime;
}

void NetConnectionBase::SendHello() {
    if (!IsOutOfHeatBeatTime() || !IsConnected())
        return;
    csproto::CSMsgReqBody body;
    const int id = csproto::CSProtoExtension::Construct<csproto::CSReqHello>(body);
    SendMsg(body, id, 0);
    // The clock restarts only after a send, so a hello that fell due while disconnected goes out
    // on the first call once connected.
    m_heartBeatTime = Time::Real();
}

} // namespace game
