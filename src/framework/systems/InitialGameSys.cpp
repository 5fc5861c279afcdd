/*
 * Listens for loaded scenes from entry on, and passes the server's player record to GamePlayer.
 */
#include "framework/systems/InitialGameSys.h"

#include "player/GamePlayer.h"

namespace game {

bool InitialGameSys::SysEnter() {
    LoadScene();
    return false;
}

void InitialGameSys::LoadAccount(const csproto::CSGamePlayer& playerInfo) {
    GamePlayer::Instance().Init(playerInfo);
}

} // namespace game
