#pragma once

#include "engine/core/Event.h"
#include "foundation/VessaSingleton.h"
#include "framework/root/GameRootCfg.h"
#include "framework/root/GameStateChangeEvent.h"

#include <queue>
#include <typeindex>
#include <unordered_map>

namespace game {

/// Owns the game systems for the whole run, updates those that are entered, and switches between game states.
class GameRoot : public VessaSingleton<GameRoot> {
public:
    /// Switches run one after another, in the order of their requests. One that no system makes wait, asked for
    /// while none is running, is complete when this returns.
    static void SwitchToState(EGameStateType stateType) { Instance()._SwitchToState(stateType); }

    // `None`, false or empty while there is no root object.
    /// The state of the last completed switch: systems still see the old one while they are left and entered.
    static EGameStateType CurState();
    static EGameStateType PreState();
    static EGameRootCfgType ConfigType();
    static bool IsInitialed();
    static bool HaveSystemRegisted(std::type_index type);
    template <class T>
    static Ref<T> GetGameSystem() {
        const Ref<GameRoot> root = Existing();
        return root ? root->_GetGameSystem(typeid(T)).template As<T>() : Ref<T>{};
    }

    // Raised on the main thread, by the switches; any thread may subscribe.
    /// Before any system is left.
    static GameStateChangeEvent& OnPreStateChange();
    /// Between leaving and entering.
    static GameStateChangeEvent& OnStateChange();
    /// Once the new state is the current one.
    static GameStateChangeEvent& OnPostStateChange();

    void _SwitchToState(EGameStateType newState);
    Ref<GameSystem> _GetGameSystem(std::type_index type) const;
    bool _HaveSystemRegisted(std::type_index type) const { return m_systemMap.contains(type); }
    /// The frames of the last sampled second.
    int LastFrameCnt() const { return m_lastFrameCnt; }

    EGameStateType m_firstStateName = EGameStateType::None; ///< `None` starts in `Root`.
    int m_fps = 60;

protected:
    virtual const GameRootCfg& Config() const { return GameRootCfg::Game(); }

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void DestructionStep() override;

private:
    using Systems = std::vector<Ref<GameSystem>>;

    void SampleFrameRate();

    Routine HandleSwitchQueue();
    Routine _SwitchToStateCo(EGameStateType newState);
    Systems SystemsOf(const GameStatePath& states) const;
    Routine ReadySystems(Systems systems);
    void LeaveSystems(const Systems& systems);
    Routine EnterStates(GameStatePath states);

    EGameRootCfgType m_configType = EGameRootCfgType::Game;
    EGameStateType m_oldState = EGameStateType::None; ///< Also the state of the last completed switch.
    EGameStateType m_preState = EGameStateType::None;
    Systems m_systems; ///< In the order of creation, which is the order of updates.
    std::unordered_map<std::type_index, Ref<GameSystem>> m_systemMap;
    bool m_isInitialed = false;
    int m_curFrameCnt = 0;
    int m_lastFrameCnt = 0;
    double m_lastSampleTime = -1;
    bool m_running = false;
    std::queue<EGameStateType> m_switchQueue;

    AUTHORED_FIELDS(GameRoot, Component, m_firstStateName, m_fps)
};

} // namespace game
