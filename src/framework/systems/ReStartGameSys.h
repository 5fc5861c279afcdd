#pragma once

#include "framework/root/GameSystem.h"

namespace game {

class ObjLevel;

/// Unloads the running level by way of an empty scene, then starts the level of the last `ReStartLevel` event.
class ReStartGameSys : public OneFrameReadySystem {
public:
    EventMap GetEventMap() override { return {{EEventType::ReStartLevel, {this, &ReStartGameSys::ReStartLevel}}}; }
    bool SysEnter() override;

private:
    static constexpr const char* m_reStartGamePath = "ReStart";

    bool ReStartLevel(const IEvent& evt);
    void LoadScene();
    void StartAgain();

    ObjLevel* m_levelData = nullptr; ///< Until it is started again.
};

} // namespace game
