/*
 * Moves a connection through its states, at most one step of `UpdateNetState` a frame. A lost link
 * goes from `Connected` to `ReTry`; a failed attempt gets there through `ConnectServerError` and
 * `DisConnected`. From `ReTry` a new attempt starts when it is due, until the retries run out and
 * `GiveUp` closes the client.
 */
#include "net/RetryingConnection.h"

#include "foundation/logging/Debugger.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/Callbacks.h"
#include "net/NetEvent.h"

namespace game {
namespace {

void Raise(const IEvent& evt) {
    // Without an event manager the event is dropped.
    if (const Ref<EventManager> events = GameSystem::EventMgr())
        events->TriggerEvent(evt);
}

} // namespace

void RetryingConnection::ConnectServer(const std::string& ip, int port, ConnectCallBack connectCallback) {
    // Comes first, because it clears the callback of an open client and would otherwise wipe the
    // new one.
    Disconnect();
    m_connetCallback = std::move(connectCallback);
    m_ip = ip;
    m_port = port;
    m_retryTimes = kRetries;
    m_connStatus = ConnectionStatus::ConnSuccess;
    ServerConnecting();
    Debugger::Log("ConnectServer IP = {0}; Port ={1}", ip, port);
}

void RetryingConnection::Disconnect() {
    CloseConnect(true);
    m_disconnnectTime = Time::Now();
    Raise(SysEvent(EEventType::NetDisconnected, NetType()));
}

void RetryingConnection::SendMsg(const csproto::CSMsgReqBody& msg, int iCmdId, uint32_t iSeqID) {
    if (IsConnected())
        m_CSMsgCToSend.Push({{.CmdID = iCmdId, .MsgSeq = iSeqID != 0 ? iSeqID : MsgSeq()}, msg});
    else
        Debugger::LogWarning("无法进入游戏，没有网络.");
}

void RetryingConnection::Update() {
    NetConnectionBase::Update();
    UpdateNetState();
    ExchangeMessages();
    SendHello();
}

void RetryingConnection::CloseConnect(bool clearCallback) {
    if (!HasClient())
        return;
    // The threads are told to stop and waited for before the client goes that they may still be
    // using.
    SetTerminateFlag();
    WaitTermination();
    CloseClient();
    if (clearCallback)
        m_connetCallback = nullptr;
}

void RetryingConnection::RetryConnect() {
    CloseConnect(false);
    Raise(GameEvent(EEventType::Net_Connecting));
    ServerConnecting();
}

void RetryingConnection::ServerConnecting() {
    CloseConnect(false);
    // First the state: the attempt may fail before `OpenClient` has returned.
    SetNetState(ENetStateType::Connecting);
    OpenClient(m_ip, m_port);
}

// Each step changes the state before it tells anyone, who may then start something new.
void RetryingConnection::UpdateNetState() {
    // Without a client nothing is retried, whatever state was left behind.
    if (!HasClient())
        return;
    switch (NetState()) {
    case ENetStateType::Connecting:
        // The base class only compares the state with `Connected`, so a transport has to override
        // `IsConnected` to report its link here.
        if (IsConnected())
            EnterConnected();
        break;
    case ENetStateType::Connected:
        if (!IsConnected()) {
            SetNetState(ENetStateType::ReTry);
            Raise(GameEvent(EEventType::Net_Disconnected));
        }
        break;
    case ENetStateType::ConnectServerError:
        SetNetState(ENetStateType::DisConnected);
        if (m_connetCallback) {
            m_connStatus = ConnectionStatus::ConnFailure;
            m_connetCallback(ConnectionStatus::ConnFailure);
        }
        break;
    case ENetStateType::DisConnected: SetNetState(ENetStateType::ReTry); break;
    case ENetStateType::ReTry: RetryWhenDue(); break;
    default: break;
    }
}

void RetryingConnection::EnterConnected() {
    StartSendThread();
    StartReceiveThread();
    SetNetState(ENetStateType::Connected);
    // Takes the status for this connect and resets it before the callback can start something new.
    // Only a retry leaves `ReConnSuccess` here.
    const ConnectionStatus status = std::exchange(m_connStatus, ConnectionStatus::ConnSuccess);
    CallIfSet(m_connetCallback, status);
    if (status == ConnectionStatus::ReConnSuccess)
        Raise(GameEvent(EEventType::Net_Connected));
    Debugger::Log("Net Connected!!!!!!");
}

void RetryingConnection::RetryWhenDue() {
    // A lost link does not set this time. After a connect at 100 and a loss at 500 the first retry
    // is due at once, the next at 510.
    if (Time::Now() - m_disconnnectTime < delayConnectionTime)
        return;
    m_disconnnectTime = Time::Now();
    if (m_retryTimes == 0)
        return GiveUp();
    --m_retryTimes;
    m_connStatus = ConnectionStatus::ReConnSuccess;
    RetryConnect();
}

void RetryingConnection::GiveUp() {
    m_connStatus = ConnectionStatus::ConnFailure;
    // Copied because `CloseConnect` clears the member. It is called last, so that a connect it
    // starts is not undone here.
    const ConnectCallBack callback = m_connetCallback;
    CloseConnect(true);
    SetNetState(ENetStateType::DisConnected);
    CallIfSet(callback, ConnectionStatus::ConnFailure);
}

void RetryingConnection::Dispatch(CSMsgResponse response) {
    const int id = response.Head.CmdID;
    Raise(NetEvent(id, std::move(response)));
}

} // namespace game
