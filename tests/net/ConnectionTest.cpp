/*
 * Drives the game's connection to a local server over TCP and over WebSocket, with both running
 * the same tests where their behaviour is shared. `Owner` updates the connection once a frame and
 * notes the rounds it receives; the fixture notes statuses, events and log lines. Sending only
 * queues a request, so tests run frames or await the server before they look. The helpers await
 * totals since the start, not new arrivals. The rest covers transport-specific behaviour, the
 * retry policy with a fake connection, and address parsing.
 */
#include "foundation/logging/Debugger.h"
#include "net/NetEvent.h"
#include "net/tcp/NetConnectionVanta.h"
#include "net/websocket/WSConnectionVanta.h"
#include "net/websocket/WebSocket.h"
#include "net/websocket/WebSocketUrl.h"
#include "support/GameServer.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace csproto;
using support::AwaitPeers;
using support::GameServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ETransport = GameServer::ETransport;
using enum ConnectionStatus;
using enum EEventType;

constexpr int kHit = 30007;
constexpr int kRound = 30011;

CSMsgResBody Round(int number) {
    return {.NotifyRoundNum = CSNotifyRoundNum{.Number = number}};
}

/// Steps a connection every frame, as `NetSys` does, and notes what comes of it.
struct Owner : Component {
    void FrameStep() override { connection->Update(); }

    bool OnRound(const IEvent& evt) {
        const auto& round = NetEvent::BodyOf(evt).NotifyRoundNum;
        // A body that decodes but holds no round is noted as -1, so it can be told from one that
        // was never dispatched.
        rounds.push_back(round ? round->Number : -1);
        // A set, so its size is the number of frames that brought a round: two rounds in one frame
        // count once.
        frames.insert(Time::FrameCount());
        // Runs while the connection is still dispatching, which lets a test act from inside a
        // listener.
        if (afterRound)
            afterRound();
        return true;
    }

    std::unique_ptr<RetryingConnection> connection;
    std::vector<ConnectionStatus> statuses;
    std::vector<int> rounds;
    std::set<int64_t> frames;
    std::function<void()> afterRound;
};

class ConnectionTest : public support::GameTest {
protected:
    explicit ConnectionTest(ETransport transport) : m_server(transport) {
        StartSystems();
        // Several tests look for lines that are logged only with this switch on.
        Debugger::logSwitch = true;
        m_events.emplace({Net_Disconnected, Net_Connecting, Net_Connected});
        m_owner = LoadObjects("[{name: Owner}]")->AddComponent<Owner>();
        if (transport == ETransport::Tcp)
            m_owner->connection = std::make_unique<NetConnectionVanta>();
        else
            m_owner->connection = std::make_unique<WSConnectionVanta>(m_server.Address());
        // The listener is bound to the owner, and the connection has to be in place before the
        // first frame, as `FrameStep` uses it unchecked.
        GameSystem::EventMgr()->AddListener(kRound, {&*m_owner, &Owner::OnRound});
    }

    RetryingConnection& Link() { return *m_owner->connection; }
    std::vector<ConnectionStatus>& Statuses() { return m_owner->statuses; }

    void StartConnecting() {
        Link().ConnectServer(m_server.Address(), m_server.Port(),
                             [this](ConnectionStatus status) { Statuses().push_back(status); });
    }
    void Connect() {
        StartConnecting();
        AwaitState(ENetStateType::Connected);
    }
    // A failed `ASSERT` leaves only this helper. The calling test goes on, so what follows may
    // fail as well.
    void AwaitState(ENetStateType state) {
        ASSERT_TRUE(AwaitPeers([&] { return Link().NetState() == state; }));
    }
    void AwaitRounds(size_t count) {
        ASSERT_TRUE(AwaitPeers([&] { return m_owner->rounds.size() >= count; }));
    }
    void AwaitRequests(size_t count) {
        ASSERT_TRUE(AwaitPeers([&] { return m_server.Requests().size() >= count; }));
    }

    // With a sequence of 0 the connection numbers the request itself; any other number is sent as
    // it is.
    void SendHit(int id, uint32_t sequence = 0) {
        Link().SendMsg({.ReqHit = CSReqHit{.AttackID = id}}, kHit, sequence);
    }

    /// Over TCP it takes a write to find out.
    void LoseLink() {
        // The client can count as connected before the server has taken the link, and then there
        // would be nothing to drop.
        ASSERT_TRUE(AwaitPeers([&] { return m_server.HasLink(); }));
        m_server.DropLink();
        // Hits are sent until a write fails, and the wait goes on until the failure has also led
        // to `ReTry`. Those hits may still be queued for the next link.
        ASSERT_TRUE(AwaitPeers([&] {
            const bool lost = !Link().IsConnected();
            if (!lost)
                SendHit(0);
            return lost && Link().NetState() == ENetStateType::ReTry;
        }));
    }

    /// Queues large requests for a server that reads none of them, and lets `frames` frames pass.
    void HoldUpWrites(int requests, int frames) {
        m_server.SetSilent(true);
        // Each body is over 200,000 bytes, so a few dozen fill the buffers between the two sides.
        const CSMsgReqBody large{.ReqStartAttack = CSReqStartAttack{.Attack = std::string(200'000, 'x')}};
        for (int count = 0; count < requests; ++count)
            Link().SendMsg(large, 30005, 0);
        int passed = 0;
        // The condition counts its own calls, one for each frame, and so serves as a plain wait.
        ASSERT_TRUE(AwaitPeers([&] { return ++passed == frames; }));
    }

    /// The game seconds until the connection leaves `ReTry`.
    double WaitOutTheDelay() {
        // Game time rather than clock time, so the length of a delay can be checked closely
        // however fast the test runs.
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return Link().NetState() != ENetStateType::ReTry; }));
        return Time::Now() - start;
    }

    /// The log, once no other thread writes to it.
    std::string FinalLog() {
        Link().Disconnect();
        return Logged();
    }

    GameServer m_server;
    Ref<Owner> m_owner;
    // Optional, because it is made in the constructor's body, after the systems have been started.
    std::optional<support::EventLog> m_events;
};

// The test framework needs a fixture without constructor arguments, so this and the two below pass
// the transport on.
struct EitherTransport : testing::WithParamInterface<ETransport>, ConnectionTest {
    EitherTransport() : ConnectionTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Connection, EitherTransport, testing::Values(ETransport::Tcp, ETransport::WebSocket),
                         [](const auto& info) { return info.param == ETransport::Tcp ? "Tcp" : "WebSocket"; });

struct TcpConnection : ConnectionTest {
    TcpConnection() : ConnectionTest(ETransport::Tcp) {}
};

struct WebSocketConnection : ConnectionTest {
    WebSocketConnection() : ConnectionTest(ETransport::WebSocket) {}
};

TEST_P(EitherTransport, RequestsLeaveAndAnswersArriveInOrder) {
    // Each answer carries the id of its request, so the order of the rounds is the order of the
    // hits.
    m_server.Answer([](const CSMsgRequest& request) { return Round(request.Body.ReqHit->AttackID); });
    // Sent without a connection: it is dropped with a log line instead of being kept, so no round
    // 9 arrives.
    SendHit(9);
    Connect();
    SendHit(1);
    SendHit(2, 7);
    SendHit(3);
    AwaitRounds(3);

    EXPECT_THAT(m_owner->rounds, ElementsAre(1, 2, 3));
    std::vector<uint32_t> sequence;
    for (const CSMsgRequest& request : m_server.Requests()) {
        EXPECT_EQ(request.Head.CmdID, kHit);
        sequence.push_back(request.Head.MsgSeq);
    }
    // The first hit gets 1, the second brings its own 7, and the third gets 2. A number given by
    // the caller does not move the connection's own count.
    EXPECT_THAT(sequence, ElementsAre(1, 7, 2));
    EXPECT_THAT(Statuses(), ElementsAre(ConnSuccess));
    // The events belong to reconnecting, so a first connection raises none of them.
    EXPECT_THAT(m_events->Keys(), IsEmpty());
    // `FinalLog` disconnects, so it has to come after the checks that need the link. The last
    // check waits for the server to notice.
    EXPECT_THAT(FinalLog(), HasSubstr("无法进入游戏，没有网络."));
    EXPECT_THAT(Logged(), Not(HasSubstr(Deployment::Get().gameServerKey)));
    EXPECT_TRUE(AwaitPeers([&] { return !m_server.HasLink(); }));
}

TEST_P(EitherTransport, APausedGameKeepsItsHeartbeatButDoesNotRetry) {
    Connect();
    Time::SetScale(0);
    // The heartbeat is due every 10 seconds. The hit at 9.5 comes before the first, and the 20
    // seconds after it, up to 29.5, hold the beats at 10 and 20 but not the one at 30.
    RunSeconds(9.5);
    SendHit(1);
    RunSeconds(20);
    SendHit(2);
    AwaitRequests(4);
    std::vector<int> commands;
    for (const CSMsgRequest& request : m_server.Requests())
        commands.push_back(request.Head.CmdID);
    EXPECT_THAT(commands, ElementsAre(kHit, 10001, 10001, kHit));

    LoseLink();
    // Longer than the delay of 10 seconds before a retry. With the game paused no attempt follows,
    // so only the loss is announced.
    RunSeconds(15);
    EXPECT_THAT(m_events->Keys(), ElementsAre(Net_Disconnected));
}

TEST_P(EitherTransport, ReconnectsTenTimesInAll) {
    Connect();
    for (int retry = 1; retry <= 10; ++retry) {
        LoseLink();
        EXPECT_NEAR(WaitOutTheDelay(), 10, 0.05);
        AwaitState(ENetStateType::Connected);
        // The first connection is one link, so after retry 3 the server has seen four.
        ASSERT_TRUE(AwaitPeers([&] { return m_server.LinkCount() == retry + 1; }));
        // Checked in the first round only, as the list of events keeps growing.
        if (retry == 1) {
            EXPECT_THAT(m_events->Keys(), ElementsAre(Net_Disconnected, Net_Connecting, Net_Connected));
        }
        m_server.Send(Round(retry));
        // The retry number is also the total of rounds so far, since each link brings exactly one.
        AwaitRounds(retry);
    }
    // The eleventh loss. The delay is still waited out, but then the connection gives up: the ten
    // retries are counted over its whole life and not renewed by a success.
    LoseLink();
    EXPECT_NEAR(WaitOutTheDelay(), 10, 0.05);

    // One first success, ten successful retries and the final failure make twelve.
    std::vector expected(12, ReConnSuccess);
    expected.front() = ConnSuccess;
    expected.back() = ConnFailure;
    EXPECT_EQ(Statuses(), expected);
    EXPECT_EQ(Link().NetState(), ENetStateType::DisConnected);
}

TEST_P(EitherTransport, GivesUpOnTimeAndStartsAfresh) {
    m_server.SetListening(false);
    const double start = Time::Now();
    StartConnecting();
    // One first attempt and ten retries, each followed by a delay of 10 seconds, make 110 seconds.
    for (size_t attempts = 1; attempts <= 11; ++attempts) {
        AwaitState(ENetStateType::ReTry);
        ASSERT_EQ(Statuses().size(), attempts);
        WaitOutTheDelay();
    }
    EXPECT_NEAR(Time::Now() - start, 110, 0.25);
    RunSeconds(11);
    EXPECT_EQ(Link().NetState(), ENetStateType::DisConnected);
    // Eleven failed attempts, and one more report when the connection gives up.
    EXPECT_EQ(Statuses(), std::vector(12, ConnFailure));
    // Ten and not eleven, as only retries are announced.
    EXPECT_EQ(m_events->Keys(), std::vector(10, Net_Connecting));

    m_server.SetListening(true);
    Connect();
    // A new call to `ConnectServer` counts as a first connection again: it reports `ConnSuccess`,
    // not `ReConnSuccess`, and adds no event.
    EXPECT_EQ(Statuses().back(), ConnSuccess);
    EXPECT_EQ(m_events->Keys().size(), 10u);
}

TEST_P(EitherTransport, LogsEachStateOnceAndAnnouncesEachDisconnect) {
    const support::EventLog disconnects({NetDisconnected});
    // Idle frames before and after connecting give a state the chance to be logged again, which
    // would lengthen the list below.
    RunFrames(3);
    Connect();
    RunFrames(3);
    std::vector<std::string> logged;
    // Ends the connection before the lines are read, so the disconnect is already among the events
    // counted below.
    for (const auto line : std::views::split(FinalLog(), '\n')) {
        const std::string_view text(line.begin(), line.end());
        if (text.ends_with("]: none") || text.find("]: 服务器") != text.npos)
            logged.emplace_back(text.substr(text.find("]: ") + 3));
    }
    EXPECT_THAT(logged, ElementsAre("none", "服务器连接中...", "服务器已连接."));
    ASSERT_EQ(disconnects.Events().size(), 2u);
    EXPECT_EQ(std::any_cast<ENetConnectType>(disconnects.Events().back()->GetParam1()),
              ENetConnectType::MainConnection);
}

TEST_P(EitherTransport, SkipsBodiesThatDoNotDecode) {
    Connect();
    const int errors = Log::ErrorCount();
    // The first two bodies fail to decode and are skipped. The empty one decodes to a message
    // without a round and gives the -1.
    for (const std::string& body : {std::string("\x0A\x7F"), std::string(200'000, '\x0B'), std::string()})
        m_server.SendMessage(m_server.Packet(kRound, body));
    m_server.Send({.Hello = CSResHello{}});
    m_server.Send(Round(2));
    AwaitRounds(2);

    EXPECT_THAT(m_owner->rounds, ElementsAre(-1, 2));
    // Two broken bodies make six errors over TCP. Over WebSocket three more lines are counted,
    // which makes nine.
    const int traceLines = GetParam() == ETransport::WebSocket ? 3 : 0;
    // The command id, and the error's message and type: it has no cause.
    EXPECT_EQ(Log::ErrorCount() - errors, 2 * 3 + traceLines);
    EXPECT_THAT(FinalLog(), HasSubstr("cmdid = 30011"));
    EXPECT_THAT(Logged(), HasSubstr("CNetSys:scan packet body error:messages are nested"));
}

TEST_P(EitherTransport, TakesTheLongestPacketAndReconnectsAfterALongerOne) {
    // Measures a packet with 100,000 bytes of filler and changes the filler by what is missing. If
    // that packet were 100,050 long and 300,000 were wanted, the filler would become 299,950. This
    // is exact only while the length fields keep their width, which a short first filler would not
    // ensure.
    const auto packetOf = [&](size_t size) {
        CSMsgResBody body = Round(1);
        body.NotifyTargetDead = CSNotifyTargetDead{.ActorID = std::string(100'000, 'x')};
        body.NotifyTargetDead->ActorID.resize(100'000 + size - m_server.Packet(body).size());
        return m_server.Packet(body);
    };
    Connect();
    m_server.SendMessage(packetOf(MaxPacketSize));
    AwaitRounds(1);
    m_server.SendMessage(packetOf(MaxPacketSize + 1));
    AwaitState(ENetStateType::ReTry);
    WaitOutTheDelay();
    AwaitState(ENetStateType::Connected);
    // Still one round after the reconnect: the longer packet was neither dispatched nor sent on to
    // the new link.
    EXPECT_THAT(m_owner->rounds, ElementsAre(1));
}

TEST_P(EitherTransport, GarbageEndsTheLink) {
    Connect();
    // Sent as it is, without the framing that `SendMessage` adds, so it breaks the protocol of
    // either transport.
    m_server.SendRaw(std::string(64, '\xFF'));
    AwaitState(ENetStateType::ReTry);
    EXPECT_THAT(m_events->Keys(), ElementsAre(Net_Disconnected));
}

TEST_P(EitherTransport, AListenerMayDisconnect) {
    Connect();
    // The connection is closed from inside its own dispatch, while more of the 50 rounds may be
    // waiting behind the current one.
    m_owner->afterRound = [&] { Link().Disconnect(); };
    for (int number = 0; number < 50; ++number)
        m_server.Send(Round(number));
    AwaitRounds(1);
    EXPECT_FALSE(Link().IsConnected());
}

TEST_P(EitherTransport, ClosesWhileAServerThatReadsNothingHoldsUpAWrite) {
    Connect();
    // 40 requests of 200,000 bytes are about 8 MB, which the silent server leaves unread, so
    // `FinalLog` disconnects while a write is stuck.
    HoldUpWrites(40, 300);
    // Waiting for the write would have let it time out.
    EXPECT_THAT(FinalLog(), Not(HasSubstr("timed out")));
}

TEST_F(TcpConnection, FindsPacketsHoweverTheStreamIsCut) {
    Connect();
    const std::string packet = m_server.Packet(Round(1));
    std::string rest;
    // Each piece completes one packet and holds the first `cut` bytes of the next.
    m_server.SendRaw(packet);
    for (size_t cut = 1; cut <= packet.size(); ++cut) {
        // For a packet of n bytes, the step with `cut` 3 sends the last n - 1 bytes of one packet
        // and the first 2 of the next. The step with `cut` 1 sends nothing, as its round came with
        // the whole packet above.
        m_server.SendRaw(rest + packet.substr(0, cut - 1));
        AwaitRounds(cut);
        // Waiting for each round keeps the pieces apart, and the exact count shows that a partly
        // received packet is not dispatched early.
        EXPECT_EQ(m_owner->rounds.size(), cut);
        rest = packet.substr(cut - 1);
    }
    // The last byte of one packet followed by two whole ones, so a single piece has to yield three
    // rounds.
    m_server.SendRaw(rest + m_server.Packet(Round(2)) + m_server.Packet(Round(3)));
    AwaitRounds(packet.size() + 3);

    std::vector expected(packet.size() + 1, 1);
    expected.insert(expected.end(), {2, 3});
    EXPECT_EQ(m_owner->rounds, expected);
}

TEST_F(TcpConnection, AnAbandonedAttemptLeavesTheNextAlone) {
    GameServer refusing;
    refusing.SetListening(false);
    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        // The attempt is replaced at once by `Connect`. Its callback must never run, even if the
        // refusal comes in later, and twenty rounds give that race many chances.
        Link().ConnectServer(refusing.Address(), refusing.Port(), [](ConnectionStatus) { ADD_FAILURE(); });
        Connect();
    }
    EXPECT_EQ(Statuses(), std::vector(20, ConnSuccess));
}

TEST_F(TcpConnection, TheHeartbeatFindsALostLink) {
    Connect();
    ASSERT_TRUE(AwaitPeers([&] { return m_server.HasLink(); }));
    m_server.DropLink();
    // Nothing is sent by the test, so only the heartbeat at 10 seconds writes to the dead link and
    // finds the loss.
    RunSeconds(10.1);
    // The second status comes from the successful retry, so this wait also spans its delay.
    ASSERT_TRUE(AwaitPeers([&] { return Statuses().size() == 2; }));
    EXPECT_THAT(m_events->Keys(), ElementsAre(Net_Disconnected, Net_Connecting, Net_Connected));
    EXPECT_THAT(FinalLog(), HasSubstr("CNetSys:SenderThread, Main: "));
}

TEST_F(TcpConnection, AnAddressThatIsNoneFails) {
    // The first port would fit again if it were cut to 16 bits: 7000 + 65,536 = 72,536 would
    // become 7000 and reach the running server. It has to fail instead.
    const std::pair<const char*, int> addresses[] = {{"127.0.0.1", m_server.Port() + 65'536},
                                                     {"127.0.0.1", -1},
                                                     {"127.0.0.1&&ipv6", m_server.Port()},
                                                     {"::1", m_server.Port()}};
    for (const auto& [host, port] : addresses) {
        // Empty until the callback runs, which tells a missing answer from a failure.
        std::optional<ConnectionStatus> result;
        Link().ConnectServer(host, port, [&](ConnectionStatus status) { result = status; });
        ASSERT_TRUE(AwaitPeers([&] { return result.has_value(); }));
        EXPECT_EQ(result, ConnFailure) << host << ' ' << port;
    }
}

TEST_F(WebSocketConnection, DispatchesOneWholeMessageAFrameUpToTheServersLast) {
    Connect();
    const std::string packet = m_server.Packet(Round(1));
    // Two incomplete packets, each in a message of its own. They are dropped and not joined with
    // what follows, unlike pieces of a TCP stream.
    m_server.SendMessage(packet.substr(0, 10));
    m_server.SendMessage(packet.substr(0, packet.size() - 1));
    // Two packets in one message: the first is dispatched and the 9 behind it is ignored.
    m_server.SendMessage(packet + m_server.Packet(Round(9)));
    m_server.Send(Round(2));
    m_server.Send(Round(3));
    // The length is given because the text holds a zero byte, at which a plain string would end.
    m_server.SendRaw({"\x88\x00", 2});
    AwaitState(ENetStateType::ReTry);

    EXPECT_THAT(m_owner->rounds, ElementsAre(1, 2, 3));
    // All three were waiting by the end of the link, yet each took a frame of its own, and none
    // was lost to the close.
    EXPECT_EQ(m_owner->frames.size(), 3u);
    EXPECT_THAT(FinalLog(), HasSubstr("]: what\n"));
    EXPECT_THAT(Logged(), HasSubstr("]:  False 30011 True\n"));
}

TEST_F(WebSocketConnection, SendsOneRequestAFrameAndNoneOverTheLimit) {
    Connect();
    // The text alone has the greatest length of a packet, so the packet around it is too long.
    Link().SendMsg({.ReqStartAttack = CSReqStartAttack{.Attack = std::string(MaxPacketSize, 'x')}}, 30005, 0);
    SendHit(1);
    // The first frame is spent on the oversized request, which is dropped with a log line. The hit
    // leaves in the second.
    RunFrames();
    EXPECT_THAT(Logged(), testing::EndsWith("\neee\n"));
    RunFrames();
    EXPECT_THAT(Logged(), testing::EndsWith("head len 12 body len 6 all len 18\n"));
    AwaitRequests(1);
    EXPECT_EQ(m_server.Requests().front().Head.CmdID, kHit);
}

TEST_F(WebSocketConnection, WhatALinkLeftUnsentGoesOutOnTheNext) {
    Connect();
    ASSERT_TRUE(AwaitPeers([&] { return m_server.HasLink(); }));
    // No frame runs before the next `Connect`, so the hit is still queued when its link is
    // replaced.
    SendHit(1);
    Connect();
    SendHit(2);
    AwaitRequests(2);
    EXPECT_EQ(m_server.Requests().front().Body.ReqHit->AttackID, 1);
    // The numbering goes on across links: the held request had 1, so the new one gets 2.
    EXPECT_EQ(m_server.Requests().back().Head.MsgSeq, 2u);
}

TEST_F(WebSocketConnection, ARequestMadeAfterTheServerHasClosedGoesOutOnTheNextLink) {
    Connect();
    for (int number = 1; number <= 3; ++number)
        m_server.Send(Round(number));
    m_server.SendRaw({"\x88\x00", 2});
    // Without frames, so that the link has ended while what came before its end still waits to be dispatched.
    const auto& link = dynamic_cast<const WSConnectionVanta&>(Link());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Sleeps instead of running frames, as a frame would dispatch the rounds. The limit of 30
    // seconds keeps a link that never ends from hanging the test.
    while (link.IsLinkOpen() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(link.IsLinkOpen());
    // The connection still counts as connected, because its state changes only when a frame runs.
    // A request made in this gap is accepted.
    ASSERT_TRUE(Link().IsConnected());

    SendHit(5);
    AwaitState(ENetStateType::ReTry);
    // The waiting rounds are dispatched before the connection turns to `ReTry`, so nothing that
    // came before the close is lost.
    EXPECT_THAT(m_owner->rounds, ElementsAre(1, 2, 3));
    WaitOutTheDelay();
    AwaitRequests(1);
    EXPECT_EQ(m_server.Requests().front().Body.ReqHit->AttackID, 5);
    EXPECT_EQ(m_server.LinkCount(), 2);
    EXPECT_THAT(FinalLog(), Not(HasSubstr("eee")));
}

TEST_F(WebSocketConnection, SaysWhatALostLinkHadNotYetWritten) {
    Connect();
    // One leaves each frame, more than the sockets' buffers hold.
    HoldUpWrites(100, 100);
    m_server.DropLink();
    AwaitState(ENetStateType::ReTry);
    EXPECT_THAT(FinalLog(), testing::ContainsRegex("CNetSys: the link ended before [0-9]+ messages were written"));
}

/// Hears, from any thread, what a WebSocket says of the messages that it could not write, and can stand in for the
/// peer or the network at the moment a request is about to leave.
struct SocketReports {
    static void Hear(const std::string& text, const std::string&, ELogType) {
        // Reports can come from the socket's thread while the test reads the list on the main one.
        const std::lock_guard lock(mutex);
        if (text.find("CNetSys: the link ended before") != text.npos)
            unwritten.push_back(text);
        // The hook is taken out before it is called, so it runs once. The mutex is held meanwhile,
        // so the hook must neither log on this thread nor call `Unwritten`.
        if (text.find("]: head len") != text.npos && beforeSend)
            std::exchange(beforeSend, nullptr)();
    }
    static std::vector<std::string> Unwritten() {
        const std::lock_guard lock(mutex);
        return unwritten;
    }

    SocketReports() {
        // The list is static and would otherwise keep the reports of an earlier test.
        unwritten.clear();
        Log::AddListener(Hear);
    }
    ~SocketReports() { Log::RemoveListener(Hear); }

    static inline std::mutex mutex;
    static inline std::vector<std::string> unwritten;
    static inline std::function<void()> beforeSend; ///< Once, on the main thread.
};

TEST_F(WebSocketConnection, WritesWhatItHadTakenBeforeItsOwnCloseOrSaysWhatItCouldNot) {
    const SocketReports reports;
    // Read at once: each request leaves in a frame of its own, and the last one just before the close.
    int sent = 0;
    for (int link = 0; link < 10; ++link) {
        Connect();
        for (int request = 0; request < 5; ++request, ++sent) {
            SendHit(sent);
            // A request leaves only when a frame runs. Without this the five would still be queued
            // at the close and would not count as taken.
            RunFrames();
        }
        Link().Disconnect();
        // The server must have seen the end of this link before the next one starts, so that the
        // requests arrive in order of links.
        ASSERT_TRUE(AwaitPeers([&] { return !m_server.HasLink(); }));
    }
    std::vector<int> arrived;
    for (const CSMsgRequest& request : m_server.Requests())
        arrived.push_back(request.Body.ReqHit.value_or(CSReqHit{.AttackID = -1}).AttackID);
    // Ten links with five hits each must arrive as 0 to 49, without gaps or repeats.
    std::vector<int> expected(sent);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(arrived, expected);
    EXPECT_THAT(reports.Unwritten(), IsEmpty());

    // Never read.
    Connect();
    // Comes last, as it silences the server for the rest of the test.
    HoldUpWrites(100, 100);
    Link().Disconnect();
    ASSERT_TRUE(AwaitPeers([&] { return !reports.Unwritten().empty(); }));
    // One report for the whole link, not one for each message.
    EXPECT_THAT(reports.Unwritten(),
                ElementsAre(testing::MatchesRegex("CNetSys: the link ended before [0-9]+ messages were written: .+")));
}

TEST_F(WebSocketConnection, ARequestThatTheEndOfTheLinkOvertakesGoesOutOnTheNextLink) {
    const SocketReports reports;
    Connect();
    ASSERT_TRUE(AwaitPeers([&] { return m_server.HasLink(); }));
    // The link was open when the frame looked, and ends before the request is handed over.
    const auto& link = dynamic_cast<const WSConnectionVanta&>(Link());
    // Called through the log line written just before a request is handed over. It drops the link
    // and blocks the main thread until the client has noticed, so the frame goes on with a link
    // that has closed in the meantime.
    SocketReports::beforeSend = [&] {
        m_server.DropLink();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (link.IsLinkOpen() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    SendHit(4);
    // The one frame that sends the hit and so sets off the hook.
    RunFrames();
    ASSERT_FALSE(link.IsLinkOpen());
    AwaitState(ENetStateType::ReTry);
    WaitOutTheDelay();
    // The hit was taken from the queue for a link that had ended, and must still reach the server
    // over the second one.
    AwaitRequests(1);
    EXPECT_EQ(m_server.Requests().front().Body.ReqHit.value_or(CSReqHit{}).AttackID, 4);
    EXPECT_EQ(m_server.LinkCount(), 2);
    EXPECT_THAT(FinalLog(), Not(HasSubstr("eee")));
}

// The first is written with its stacks; repeats that come from the same place only count.
TEST_F(WebSocketConnection, BrokenPacketsWithoutEndAddLessToTheLogFileThanTheyHold) {
    Connect();
    // Switches the trace lines off, so that the file grows by the errors alone.
    Debugger::logSwitch = false;
    const std::string broken = m_server.Packet(kRound, "\x0A");
    const std::filesystem::path file = DataFolder() / "Debug.log";
    std::vector<uintmax_t> growth;
    for (const int packets : {1, 500}) {
        // Measured anew for each batch, so the second growth leaves out the single packet that
        // came first.
        const uintmax_t size = std::filesystem::file_size(file);
        const int errors = Log::ErrorCount();
        for (int count = 0; count < packets; ++count)
            m_server.SendMessage(broken);
        // Each broken packet counts as three errors even when it is not written out, so 500
        // packets give 1500.
        ASSERT_TRUE(AwaitPeers([&] { return Log::ErrorCount() - errors == 3 * packets; }));
        growth.push_back(std::filesystem::file_size(file) - size);
    }
    EXPECT_THAT(Logged(), HasSubstr("]: CNetSys:scan packet body error:a varint is cut off or too long\n"));
    // The first error is written in full and takes more room than three such packets. The repeats
    // together must take less than the 500 packets themselves.
    EXPECT_GT(growth.front(), 3 * broken.size());
    EXPECT_LT(growth.back(), 500 * broken.size());
}

TEST_F(WebSocketConnection, AClosedSocketCallsBackNoMore) {
    m_server.SetListening(false);
    // Atomic, since the callback may run on another thread.
    std::atomic<int> closed = 0;
    for (int round = 0; round < 20; ++round) {
        WebSocket socket(Format("ws://{0}:{1}", m_server.Address(), m_server.Port()),
                         [&closed, round](bool, const std::string&) { EXPECT_EQ(closed, round); });
        const RoutineHandle connecting = m_owner->StartRoutine(socket.Connect());
        socket.Close();
        ++closed;
        // The routine uses the socket, so it must have ended before the socket goes out of scope.
        ASSERT_TRUE(AwaitPeers([&] { return !connecting.IsRunning(); }));
    }
}

TEST_F(WebSocketConnection, ASecureAddressNeverFallsBackToPlainText) {
    WebSocket socket(Format("wss://{0}:{1}", m_server.Address(), m_server.Port()), nullptr);
    const RoutineHandle connecting = m_owner->StartRoutine(socket.Connect());
    ASSERT_TRUE(AwaitPeers([&] { return !connecting.IsRunning(); }));
    // The server was reached once, by the secure attempt. A second link would be a fallback to
    // plain text.
    EXPECT_EQ(m_server.LinkCount(), 1);
    EXPECT_FALSE(socket.IsConnection());
    EXPECT_TRUE(socket.Error());
}

/// Refuses every attempt before it has even begun, as a name server or a socket may.
struct RefusingAtOnce final : RetryingConnection {
    bool HasClient() const override { return open; }
    void OpenClient(const std::string&, int) override {
        // Set before the state changes, so that the connection already has a client when the error
        // is noticed.
        open = true;
        // Reports the failure from inside `OpenClient`, while `ConnectServer` is still on its way.
        SetNetState(ENetStateType::ConnectServerError);
    }
    void CloseClient() override { open = false; }
    void ExchangeMessages() override {}

    bool open = false;
};

using RetryPolicy = support::GameTest;

TEST_F(RetryPolicy, ARefusalBeforeTheAttemptHasBegunIsNotLost) {
    StartSystems();
    const Ref<Owner> owner = LoadObjects("[{name: Owner}]")->AddComponent<Owner>();
    owner->connection = std::make_unique<RefusingAtOnce>();
    std::vector<ConnectionStatus> statuses;
    owner->connection->ConnectServer("127.0.0.1", 1, [&](ConnectionStatus status) { statuses.push_back(status); });
    // Within two frames the refusal must have been reported exactly once and have led to a retry.
    RunFrames(2);
    EXPECT_THAT(statuses, ElementsAre(ConnFailure));
    EXPECT_EQ(owner->connection->NetState(), ENetStateType::ReTry);
}

TEST(WebSocketUrl, IsSplitOrRefused) {
    // Joins host, port and target with spaces, so one comparison covers all three.
    const auto split = [](const char* url) {
        const WebSocketUrl parts = WebSocketUrl::Parse(url);
        return parts.host + ' ' + parts.port + ' ' + parts.target;
    };
    EXPECT_EQ(split("ws://game:7211"), "game 7211 /");
    // Without a port wss takes 443, the brackets of the host are removed, and a query without a
    // path gets a slash in front. The colon in the query is not taken for a port.
    EXPECT_EQ(split("wss://[::1]?a=b:c"), "::1 443 /?a=b:c");
    EXPECT_EQ(split("ws://[::1]:81/play"), "::1 81 /play");
    // The constructor itself refuses the address, before any attempt to connect.
    EXPECT_THAT([] { WebSocket("ftp://game", nullptr); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Unsupported protocol: ftp")));
}

} // namespace
} // namespace game
