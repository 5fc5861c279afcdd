/*
 * Flattens the tree of states into a map from each state to its path from the root. The paths
 * point into `m_root`, so that tree must not move or change afterwards.
 */
#include "framework/root/GameRootCfg.h"

#include "foundation/logging/Debugger.h"

namespace game {

GameRootCfg::GameRootCfg(InitialSysDelegate initialDelegate, GameState root)
    : m_initialDelegate(std::move(initialDelegate)), m_root(std::move(root)) {
    // With an empty path for `None`, a switch from it enters every state on the target's path.
    m_stateMap[EGameStateType::None] = {};
    BuildStateMap(m_root, {});
}

void GameRootCfg::BuildStateMap(const GameState& state, GameStatePath path) {
    // `path` is a copy for each call, so siblings stay out of each other's paths.
    path.push_back(&state);
    if (!m_stateMap.emplace(state.m_stateType, path).second) {
        Debugger::LogError("same state already defined {0}", state.m_stateType);
        throw std::logic_error("");
    }
    for (const GameState& child : state.m_childState)
        BuildStateMap(child, path);
}

const GameStatePath& GameRootCfg::PathTo(EGameStateType state) const {
    const auto found = m_stateMap.find(state);
    if (found == m_stateMap.end())
        throw std::out_of_range(Format("Config don't contains {0}", state));
    return found->second;
}

const GameRootCfg* GameRootCfg::OfType(EGameRootCfgType type) {
    if (type == EGameRootCfgType::None)
        return nullptr;
    return IsEditorCfg(type) ? &Editor() : &Game();
}

} // namespace game
