/*
 * Moves packets between the socket and the queues on two threads that loop until their terminate
 * flag is set. The sender takes one request at a time; the receiver collects bytes in a fixed
 * buffer and cuts packets off its front. Failed transfers are logged and the loops go on.
 */
#include "net/tcp/NetThread.h"

#include "foundation/logging/Debugger.h"
#include "net/tcp/TcpClient.h"

namespace game {
namespace {

constexpr std::chrono::milliseconds kSenderPause{15};
constexpr std::chrono::milliseconds kReceiverPause{16};

} // namespace

void NetThread::Run() {
    m_thread = std::thread([this] { Guarded([this] { Main(); }); });
}

void NetThread::SetTerminateFlag() {
    const std::lock_guard lock(m_terminateFlagMutex);
    m_terminateFlag = true;
    m_terminating.notify_all();
}

bool NetThread::IsTerminateFlagSet() const {
    const std::lock_guard lock(m_terminateFlagMutex);
    return m_terminateFlag;
}

void NetThread::WaitTermination() {
    // Makes the call harmless before `Run` and after an earlier wait.
    if (m_thread.joinable())
        m_thread.join();
}

void NetThread::Sleep(std::chrono::milliseconds time) {
    std::unique_lock lock(m_terminateFlagMutex);
    // The predicate is checked before waiting too, so a flag raised just before this call is not
    // missed.
    m_terminating.wait_for(lock, time, [this] { return m_terminateFlag; });
}

void SenderThread::Main() {
    while (!IsTerminateFlagSet()) {
        // Requests still listed when the flag goes up stay in the list.
        if (const std::optional<CSMsgRequest> request = m_msgToSend.TakeFirst())
            Send(*request);
        else
            Sleep(kSenderPause);
    }
}

void SenderThread::Send(const CSMsgRequest& request) {
    try {
        NetStream().Write(EncodePacket(request));
    } catch (const std::exception& error) {
        LogNetError("CNetSys:SenderThread, Main: ", error);
    }
}

void ReceiverThread::Main() {
    while (!IsTerminateFlagSet()) {
        ReadFromStream();
        ScanPackets();
    }
}

void ReceiverThread::ReadFromStream() {
    if (!NetStream().DataAvailable())
        return Sleep(kReceiverPause);
    // The buffer is never full here: a full one holds a whole packet, which the last scan took out.
    try {
        // Appends behind the bytes already held; if the read throws, the offset stays as it was.
        m_recBufOffset += NetStream().Read(std::span(m_recBuf).subspan(m_recBufOffset));
    } catch (const std::exception& error) {
        Debugger::LogError(Describe(error));
    }
}

void ReceiverThread::ScanPackets() {
    const std::string_view held(m_recBuf.data(), m_recBufOffset);
    if (held.size() < MinPacketSize)
        return;
    CSMsgHead head;
    head.unpack(held);
    // Checked before waiting for the rest, because the buffer could never hold such a packet
    // whole.
    if (head.PacketSize() > MaxPacketSize)
        return AbandonLink(head);
    if (held.size() < head.PacketSize())
        return;
    // A packet that yields no response is still cut off below, which keeps the stream in step.
    if (std::optional<CSMsgResponse> response = DecodePacket(held))
        m_enqueue(std::move(*response));
    m_recBufOffset -= head.PacketSize();
    // With 80 bytes held and a packet of 50, the offset becomes 30 and those 30 bytes move to the
    // front. The ranges may overlap, which `memcpy` does not allow.
    std::memmove(m_recBuf.data(), held.data() + head.PacketSize(), m_recBufOffset);
}

// Nothing marks the start of a packet, so the stream cannot be followed past a bad head.
void ReceiverThread::AbandonLink(const CSMsgHead& head) {
    Debugger::LogError("CNetSys:scan packet head error: cmdid = {0}, a body of {1} bytes is too long", head.CmdID,
                       head.PkgLength);
    NetStream().Shutdown();
    // Stops only this thread; the sender's writes fail from here on because `Shutdown` has cleared
    // `connected`.
    SetTerminateFlag();
}

} // namespace game
