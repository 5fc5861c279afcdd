#pragma once

#include "engine/core/Enum.h"
#include "framework/IInitSelf.h"
#include "framework/statemachine/StateMachine.h"

namespace game {

/// The order of play is Preparation, Guide when one is due, Gaming, RecyclePeople, CameraEndAnim, Balancing, End.
enum class EGamePhaseState { None, Preparation, Guide, Gaming, RecyclePeople, Balancing, End, CameraEndAnim };
BOOST_DESCRIBE_ENUM(EGamePhaseState, None, Preparation, Guide, Gaming, RecyclePeople, Balancing, End, CameraEndAnim)

struct GamePhaseStateData final : StateDataBase {
    /// Asks for a phase. The machine follows at its next step, or as soon as the current phase leads there.
    void SetGamePhase(EGamePhaseState phase) { m_phaseState = phase; }

    EGamePhaseState m_phaseState = EGamePhaseState::None; ///< The phase asked for.
};

/// Carries a level from the between-level screen through play and the tally to the save.
class GamePhaseController final : public IInitSelf {
public:
    void InitSelf() override;
    void Tick() { m_stateMgr.Update(); }

    /// The phase that the machine is in, which may lag behind the one asked for. `None` before Preparation.
    EGamePhaseState CurrentPhase() const;

    GamePhaseStateData m_stateData;

private:
    StateMgrBase m_stateMgr{&m_stateData};
};

} // namespace game
