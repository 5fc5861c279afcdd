#include "net/NetSys.h"
#include "engine/host/DesktopHost.h"
#include "foundation/helpers/Utility.h"
#include "foundation/logging/Debugger.h"
#include "framework/systems/InitialGameSys.h"
#include "framework/time/GameTime.h"
#include "net/NetEvent.h"
#include "player/GamePlayer.h"
#include "support/GameServer.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace csproto;
using support::AwaitPeers;
using NetSystem = support::GameTest;

TEST_F(NetSystem, ConnectsOnlyWhenAskedAndClosesWithTheGame) {
    support::GameServer server;
    server.Answer([](const CSMsgRequest&) { return CSMsgResBody{.Hello = CSResHello{.SvrTime = 5000}}; });
    StartGame();
    const Ref<NetSys> net = GameSystem::NetSys();
    // The listener has to be in place before the answer arrives, since the test learns of the
    // answer only through the clock that it sets.
    GameSystem::EventMgr()->AddListener(10002, {&*GameRoot::GetGameSystem<GameTime>(), &GameTime::OnNetResponse_Hello});

    // With no connection yet, the heartbeat is logged and uses up sequence number 1, but does not
    // reach the server.
    net->SendHeartBeat();
    EXPECT_THAT(Logged(), testing::HasSubstr("SendMsg: 10001"));
    for (const auto type : {ENetConnectType::MainConnection, ENetConnectType::ConnectTypeEnd, ENetConnectType{-1}})
        net->ConnectionToServer(type, server.Address(), server.Port(), [](ConnectionStatus) { ADD_FAILURE(); });
    EXPECT_EQ(net->GetSeqID(), 1u);

    net->ConnectServer(server.Address(), server.Port(), [&](ConnectionStatus) { net->SendHeartBeat(); });
    ASSERT_TRUE(AwaitPeers([] { return Utility::LocalTimeToServerTime(GameTime::Now()) == 5000; }));
    EXPECT_TRUE(net->IsConnected(ENetConnectType::MainConnection));
    EXPECT_EQ(server.LinkCount(), 1);
    // The first request to arrive carries number 2, the heartbeat sent from the connection
    // callback, so number 1 was not queued for later.
    EXPECT_EQ(server.Requests().front().Head.MsgSeq, 2u);

    Destroy(GameRoot::Instance().Owner());
    // The server sees the link close some time after the game is destroyed, so this waits instead
    // of checking at once.
    EXPECT_TRUE(AwaitPeers([&] { return !server.HasLink(); }));
}

TEST_F(NetSystem, SaysOnceEachTimeThatWifiHasGone) {
    struct Phone : DesktopHost {
        using DesktopHost::DesktopHost;
        bool IsOnLocalNetwork() const override { return wifi; }
        bool wifi = true;
    };
    Host::Install(std::make_unique<Phone>(DataFolder()));
    StartSystems();
    Debugger::logSwitch = true;
    const Ref<NetSys> net = GameSystem::NetSys();
    // Each pair is the Wifi state and whether the notice is due: lost, still gone, back, lost
    // again. Only a change from present to gone is announced, and the return of Wifi arms the
    // notice again.
    for (const auto& [wifi, says] : {std::pair{false, true}, {false, false}, {true, false}, {false, true}}) {
        static_cast<Phone&>(Host::Current()).wifi = wifi;
        // The search starts at the old end of the log, so a notice from an earlier step is not
        // counted.
        const size_t before = Logged().size();
        net->NotifyWifiEnv();
        EXPECT_EQ(net->CheckWifiEnv(), wifi);
        EXPECT_EQ(Logged().find("当前无Wifi网络", before) != std::string::npos, says);
    }
}

TEST_F(NetSystem, TheLatestPlayerRecordIsKept) {
    StartSystems();
    GamePlayer& player = GamePlayer::Instance();
    EXPECT_FALSE(player.PlayerInfo());
    for (const char* id : {"first", "second"}) {
        // The first account fills an empty record, and the second has to replace it.
        GameSystem::InitSys()->LoadAccount({.ID = id});
        EXPECT_EQ(player.PlayerInfo()->ID, id);
    }
    EXPECT_TRUE(player.Obj());
    EXPECT_EQ(player.Obj(), player.Obj());
}

} // namespace
} // namespace game
