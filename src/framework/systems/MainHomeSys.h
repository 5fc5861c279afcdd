#pragma once

#include "framework/root/GameSystem.h"

namespace game {

/// The home state passes straight on to the last selected level. It shows the home scene only when there is none.
class MainHomeSys : public OneFrameReadySystem {
public:
    bool SysEnter() override;

private:
    static constexpr const char* m_uiMainHomePath = "MainHome";

    void LoadScene();
    void LoadHomeScene();

    bool m_isFirstEnter = true;
};

} // namespace game
