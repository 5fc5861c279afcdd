#pragma once

#include "framework/root/GameSystem.h"

namespace game {

/// The system of the `Login` state: it loads the login screens and steps the login state machine.
class LoginSys : public OneFrameReadySystem {
public:
    bool SysEnter() override;
    void SysUpdate() override { UpdateLogin(); }

    /// Entering the state does not do this by itself.
    void LoadScene();
    void UpdateLogin();

private:
    void OnScenesLoaded();
};

} // namespace game
