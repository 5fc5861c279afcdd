#include "framework/systems/InitialGameSys.h"

namespace game {

bool InitialGameSys::SysEnter() {
    LoadScene();
    return false;
}

void InitialGameSys::LoadAccount([[maybe_unused]] const csproto::CSGamePlayer& playerInfo) {
    // TODO(services): GamePlayer::Instance().Init(playerInfo);
}

} // namespace game
