#include "net/NetSys.h"

#include "foundation/logging/Debugger.h"
#include "framework/root/GameRoot.h"

namespace game {

bool NetSys::SysEnter() {
    // TODO(net): make the main connection, without connecting
    GameRoot::SwitchToState(EGameStateType::MainHome);
    return false;
}

void NetSys::SysUpdate() {
    // TODO(net): step the connection
}

void NetSys::SysLeave() {
    // TODO(net): disconnect and drop the main connection
    Debugger::Log("CNetSys::SysLeave()");
}

void NetSys::SysFinalize() {
    GameSystem::SysFinalize();
    // TODO(net): disconnect and drop the stored connection
}

} // namespace game
