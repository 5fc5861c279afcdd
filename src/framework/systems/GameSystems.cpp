// The game's own systems: the order in which they are created, the states that enter them, and the way to each.

#include "framework/events/EventManager.h"
#include "framework/root/GameRoot.h"
#include "framework/systems/CommonToolManager.h"
#include "framework/systems/GameSys.h"
#include "framework/systems/IdleSystems.h"
#include "framework/systems/InitialGameSys.h"
#include "framework/systems/MainHomeSys.h"
#include "framework/systems/ReStartGameSys.h"
#include "framework/time/GameTime.h"
#include "framework/time/TimeManager.h"
#include "net/NetSys.h"
#include "services/login/LoginSys.h"
#include "services/payment/PaySys.h"
#include "ui/popups/PopoutMgr.h"

namespace game {
namespace {

// Builds the states as a tree: a node holds a state, the types of the systems that belong to it,
// and its child states. PreLoad sits under Login, and every other state hangs directly from Root.
// Each type named here is also in the creation list of Game(), so a new system for a state needs
// an entry in both places.
GameState StateTree() {
    using enum EGameStateType;
    return {Root,
            {typeid(EventManager), typeid(NetSys), typeid(CommonToolManager)},
            {
                {PreInitial},
                {Login, {typeid(LoginSys), typeid(InitialGameSys)}, {{PreLoad}}},
                {MainHome, {typeid(MainHomeSys)}},
                {Game, {typeid(GameSys)}},
                {ReStartGame, {typeid(ReStartGameSys)}},
                {Pay, {typeid(PaySys)}},
                {PayStandAlone, {typeid(PayStandAloneSys)}},
                {Setting, {typeid(SettingSys)}},
                {Bag, {typeid(BagSys)}},
                {Shop, {typeid(ShopSys)}},
                {Sign, {typeid(SignSys)}},
                {Achievement, {typeid(AchievementSys)}},
                {Empty},
            }};
}

} // namespace

// Built at the first call and only once, as a function-local static, so every caller gets the same
// object. CreateAll is passed by address and not called here. GameTime and TimeManager are in its
// list although no state of the tree names them.
const GameRootCfg& GameRootCfg::Game() {
    static const GameRootCfg config(&CreateAll<EventManager, GameTime, TimeManager, NetSys, CommonToolManager, LoginSys,
                                               InitialGameSys, PaySys, PayStandAloneSys, SettingSys, MainHomeSys,
                                               GameSys, ReStartGameSys, BagSys, ShopSys, SignSys, AchievementSys>,
                                    StateTree());
    return config;
}

// The editor's tree is Root alone, without child states, and its creation list is empty.
const GameRootCfg& GameRootCfg::Editor() {
    static const GameRootCfg config(
        &CreateAll<>, {EGameStateType::Root, {typeid(EventManager), typeid(TimeManager), typeid(CommonToolManager)}});
    return config;
}

Ref<EventManager> GameSystem::EventMgr() {
    return GameRoot::GetGameSystem<EventManager>();
}

Ref<NetSys> GameSystem::NetSys() {
    // Inside this member the plain name NetSys means the function and hides the class, so the
    // template argument needs game:: in front. The return type stands before the function's name
    // and is still looked up in the namespace. The accessors below that share their type's name
    // need the same.
    return GameRoot::GetGameSystem<game::NetSys>();
}

// CommonTimer::Start reaches its clock through here, so the tool system must exist before a timer
// is started.
Ref<CommonToolManager> GameSystem::ToolSys() {
    return GameRoot::GetGameSystem<CommonToolManager>();
}

Ref<LoginSys> GameSystem::LoginSys() {
    return GameRoot::GetGameSystem<game::LoginSys>();
}

Ref<TimeManager> GameSystem::TimeSys() {
    return GameRoot::GetGameSystem<TimeManager>();
}

Ref<InitialGameSys> GameSystem::InitSys() {
    return GameRoot::GetGameSystem<InitialGameSys>();
}

Ref<PaySys> GameSystem::PaySys() {
    return GameRoot::GetGameSystem<game::PaySys>();
}

Ref<PayStandAloneSys> GameSystem::PayStandAloneSys() {
    return GameRoot::GetGameSystem<game::PayStandAloneSys>();
}

Ref<SettingSys> GameSystem::SettingSys() {
    return GameRoot::GetGameSystem<game::SettingSys>();
}

Ref<MainHomeSys> GameSystem::MainHomeSys() {
    return GameRoot::GetGameSystem<game::MainHomeSys>();
}

Ref<GameSys> GameSystem::GameSys() {
    return GameRoot::GetGameSystem<game::GameSys>();
}

Ref<ReStartGameSys> GameSystem::ReStartGameSys() {
    return GameRoot::GetGameSystem<game::ReStartGameSys>();
}

Ref<BagSys> GameSystem::BagSys() {
    return GameRoot::GetGameSystem<game::BagSys>();
}

Ref<ShopSys> GameSystem::ShopSys() {
    return GameRoot::GetGameSystem<game::ShopSys>();
}

Ref<SignSys> GameSystem::SignSys() {
    return GameRoot::GetGameSystem<game::SignSys>();
}

Ref<AchievementSys> GameSystem::AchievementSys() {
    return GameRoot::GetGameSystem<game::AchievementSys>();
}

} // namespace game
