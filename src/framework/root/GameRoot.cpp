/*
 * Creates the game systems, updates the enabled ones each frame and finalises them at the end.
 * Creation fills an ordered list, which drives the updates, and a map by exact type, which serves
 * the lookups. The first frame then requests the opening state.
 */
#include "framework/root/GameRoot.h"

#include "data/DataInit.h"
#include "engine/core/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "foundation/logging/Debugger.h"

namespace game {

EGameStateType GameRoot::CurState() {
    const Ref<GameRoot> root = Existing();
    return root ? root->m_oldState : EGameStateType::None;
}

EGameStateType GameRoot::PreState() {
    const Ref<GameRoot> root = Existing();
    return root ? root->m_preState : EGameStateType::None;
}

EGameRootCfgType GameRoot::ConfigType() {
    const Ref<GameRoot> root = Existing();
    return root ? root->m_configType : EGameRootCfgType::None;
}

bool GameRoot::IsInitialed() {
    const Ref<GameRoot> root = Existing();
    return root && root->m_isInitialed;
}

bool GameRoot::HaveSystemRegisted(std::type_index type) {
    const Ref<GameRoot> root = Existing();
    return root && root->_HaveSystemRegisted(type);
}

Ref<GameSystem> GameRoot::_GetGameSystem(std::type_index type) const {
    const auto found = m_systemMap.find(type);
    return found != m_systemMap.end() ? found->second : Ref<GameSystem>{};
}

void GameRoot::CreationStep() {
    Scenes::KeepAcrossScenes(Owner());
    m_systems = Config().CreateSystems(GetTransform());
    for (const Ref<GameSystem>& system : m_systems) {
        // `typeid` on the dereferenced object gives its dynamic type, the key that
        // `_GetGameSystem` looks for; asking for a base class finds nothing.
        const GameSystem& created = *system;
        if (!m_systemMap.emplace(typeid(created), system).second)
            Debugger::LogError("Same Key in GameSys: " + created.Name());
    }
    // A second pass, so that each `SysInitial` can already look up all the other systems.
    for (const Ref<GameSystem>& system : m_systems)
        system->SysInitial();
}

void GameRoot::FirstFrameStep() {
    Host::Current().KeepScreenAwake(true);
    Application::SetTargetFrameRate(m_fps);
    _SwitchToState(m_firstStateName != EGameStateType::None ? m_firstStateName : EGameStateType::Root);
    // Set after the switch request, so systems entered without waiting still see `IsInitialed` as
    // false.
    m_isInitialed = true;
    DataInit::Init();
}

void GameRoot::FrameStep() {
    SampleFrameRate();
    for (const Ref<GameSystem>& system : m_systems) {
        if (!system->SysEnabled())
            continue;
        // Caught per system, so one that throws does not keep the later ones from updating.
        try {
            system->SysUpdate();
        } catch (const std::exception& error) {
            Debugger::LogError("Exception in {1}'s SysUpdate: {0}", Describe(error), system->Name());
        }
    }
}

void GameRoot::SampleFrameRate() {
    ++m_curFrameCnt;
    const double now = Time::Real();
    // A negative time means that no interval has started. An interval ends at the first frame a
    // full second or more after its start, so 60 frames counted over 1.2 seconds read as 60.
    if (m_lastSampleTime < 0) {
        m_lastSampleTime = now;
    } else if (now - m_lastSampleTime >= 1) {
        m_lastFrameCnt = std::exchange(m_curFrameCnt, 0);
        m_lastSampleTime = now;
    }
}

void GameRoot::DestructionStep() {
    for (const Ref<GameSystem>& system : m_systems) {
        if (system)
            system->SysFinalize();
    }
}

} // namespace game
