#pragma once

#include "net/LockedQueue.h"
#include "net/Packet.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <thread>

namespace game {

class TcpClient;

/// A thread that serves one direction of a TCP link. Its owner stops it and waits for it before destroying it.
class NetThread : public PacketCodec {
public:
    explicit NetThread(TcpClient& stream) : m_netStream(stream) {}
    virtual ~NetThread() = default;

    void Run();
    void SetTerminateFlag();
    bool IsTerminateFlagSet() const;
    void WaitTermination();

    /// Also the writer: a packet is put together whole and written in one call, so no writer of its own is needed.
    TcpClient& NetStream() const { return m_netStream; }

protected:
    virtual void Main() {}
    /// Ends early only for the terminate flag, so that closing a link does not hold up a frame.
    void Sleep(std::chrono::milliseconds time);

private:
    TcpClient& m_netStream;
    mutable std::mutex m_terminateFlagMutex;
    std::condition_variable m_terminating;
    bool m_terminateFlag = false;
    std::thread m_thread;
};

/// Writes the requests of the send list, in order. One whose write fails is lost.
class SenderThread final : public NetThread {
public:
    SenderThread(TcpClient& stream, LockedQueue<CSMsgRequest>& msgToSend) : NetThread(stream), m_msgToSend(msgToSend) {}

private:
    void Main() override;
    void Send(const CSMsgRequest& request);

    LockedQueue<CSMsgRequest>& m_msgToSend;
};

/// Cuts the stream into packets and queues their responses, one packet a pass.
class ReceiverThread final : public NetThread {
public:
    ReceiverThread(TcpClient& stream, std::function<void(CSMsgResponse)> enqueue)
        : NetThread(stream), m_enqueue(std::move(enqueue)) {}

private:
    void Main() override;
    void ReadFromStream();
    void ScanPackets();
    void AbandonLink(const CSMsgHead& head);

    std::function<void(CSMsgResponse)> m_enqueue;
    std::vector<char> m_recBuf = std::vector<char>(MaxPacketSize);
    size_t m_recBufOffset = 0;
};

} // namespace game
