#pragma once

#include "engine/scene/Scenes.h"
#include "framework/root/GameSystem.h"

namespace csproto {
struct CSGamePlayer;
}

namespace game {

/// The `Login` state's hand-over to the game: it takes the player record that the server sends.
class InitialGameSys : public OneFrameReadySystem {
public:
    bool SysEnter() override;
    void SysLeave() override { UnLoadScene(); }

    void LoadAccount(const csproto::CSGamePlayer& playerInfo);

private:
    void LoadScene() { Scenes::Loaded().Add(this, &InitialGameSys::OnUILoaded); }
    void UnLoadScene() { Scenes::Loaded().Remove(this, &InitialGameSys::OnUILoaded); }
    /// None of the login scenes needs anything of this system.
    void OnUILoaded(Ref<Scene>, ELoadSceneMode) {}
};

} // namespace game
