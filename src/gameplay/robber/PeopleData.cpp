/*
 * Fixes a robber's carrying speed at construction, from the debug value when that is switched on,
 * so later changes to the run's speed do not reach it.
 */
#include "gameplay/robber/PeopleData.h"

#include "gameplay/level/GameController.h"
#include "player/GameSaver.h"

namespace game {

// Keeps a pointer to the row, which must outlive this object.
PeopleData::PeopleData(const ROBBER_DATA& data) : m_DATA(&data) {
    const ObjDebugData& debug = GameSaver::Instance().Recoder.m_debugData;
    m_transportSpeed = debug.m_openDebugTransportSpeed ? debug.m_robberTransportSpeed
                                                       : Hub().m_runtimeLevelData->m_robborCarrySpeed.CurrentValue();
}

} // namespace game
