#pragma once

#include "foundation/Engine.h"

namespace game {

/// Saves when the application quits or goes to the background. It lives on an object that outlasts every scene.
class GameSaverApplication : public Component {
public:
    void PauseNotice(bool paused) override;
    void QuitNotice() override;
};

} // namespace game
