#pragma once

#include "framework/root/GameSystem.h"

namespace game {

class ObjLevel;

/// Loads the level of the last `StartLevel` event with its screens, and hands it to the level's controller.
class GameSys : public OneFrameReadySystem {
public:
    EventMap GetEventMap() override { return {{EEventType::StartLevel, {this, &GameSys::StartLevel}}}; }
    bool SysEnter() override;

private:
    static constexpr const char* m_uiGamePath = "UIGame";

    bool StartLevel(const IEvent& evt);
    void LoadScene();

    std::string m_gamePath;
    ObjLevel* m_levelData = nullptr; ///< Until its scenes are asked for.
};

} // namespace game
