#pragma once

#include "engine/scene/Scenes.h"
#include "framework/root/GameSystem.h"

namespace game {

/// The system of a state that is one screen: entering it loads the screen's scene in place of all others.
class ScreenSystem : public OneFrameReadySystem {
public:
    bool SysEnter() override;
    void SysLeave() override { UnLoadScene(); }

    /// Begins once any change of scenes that is under way has ended.
    void LoadScene();
    /// Stops waiting for the scene. The next state's scenes replace it.
    void UnLoadScene();
    void OnUILoaded(Ref<Scene> scene, ELoadSceneMode mode);

protected:
    /// The scene that shows the state of the connection.
    static constexpr const char* m_uiNetPath = "Net";

    explicit ScreenSystem(std::string scene, std::vector<std::string> beside = {})
        : m_scene(std::move(scene)), m_beside(std::move(beside)) {}

    virtual void OnScreenLoaded() = 0;

private:
    Routine LoadInTurn();

    RoutineHandle m_loading;
    std::string m_scene;
    std::vector<std::string> m_beside;
};

} // namespace game
