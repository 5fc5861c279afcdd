#pragma once

#include "framework/root/GameSystem.h"

#include <functional>
#include <map>

namespace game {

enum class EGameRootCfgType { None, Game, Editor };

/// The exact type of a system: `typeid(NetSys)`.
using SystemType = std::reference_wrapper<const std::type_info>;

/// One node of the state tree.
struct GameState {
    EGameStateType m_stateType;
    std::vector<SystemType> m_systems = {}; ///< Entered with this state, in this order.
    std::vector<GameState> m_childState = {};
};

/// The states from the root of the tree down to one of them.
using GameStatePath = std::vector<const GameState*>;

/// Which systems the root object creates, and which of them each state enters.
class GameRootCfg {
public:
    using InitialSysDelegate = std::function<std::vector<Ref<GameSystem>>(Transform& root)>;

    /// Throws when a state occurs twice in the tree.
    GameRootCfg(InitialSysDelegate initialDelegate, GameState root);
    GameRootCfg(const GameRootCfg&) = delete;
    GameRootCfg& operator=(const GameRootCfg&) = delete;

    static const GameRootCfg& Game();
    /// For tools that bring their own systems: it creates none, and its only state is `Root`.
    static const GameRootCfg& Editor();
    /// Null for `None`.
    static const GameRootCfg* OfType(EGameRootCfgType type);
    static bool IsEditorCfg(EGameRootCfgType type) { return type == EGameRootCfgType::Editor; }

    /// The `T` that a scene already holds, else a new one on its own object under `root`.
    template <class T>
    static Ref<GameSystem> CreateGameSys(Transform& root) {
        if (const Ref<T> placed = FindObjectOfType<T>())
            return placed;
        const Ref<GameObject> object = GameObject::Create(TypeName<T>(), root);
        return object->AddComponent<T>();
    }

    /// An `InitialSysDelegate` that creates these systems, in this order.
    template <class... T>
    static std::vector<Ref<GameSystem>> CreateAll([[maybe_unused]] Transform& root) {
        return {CreateGameSys<T>(root)...};
    }

    std::vector<Ref<GameSystem>> CreateSystems(Transform& root) const { return m_initialDelegate(root); }
    /// Empty for `None`. Throws for a state that the tree does not hold.
    const GameStatePath& PathTo(EGameStateType state) const;

private:
    void BuildStateMap(const GameState& state, GameStatePath path);

    InitialSysDelegate m_initialDelegate;
    GameState m_root;
    std::map<EGameStateType, GameStatePath> m_stateMap;
};

} // namespace game
