/*
 * Sets an officer up: reads and marks the beat, takes the cone's own material and starts the state
 * machine that the fixed step then drives.
 */
#include "gameplay/police/PoliceObj.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/logging/Debugger.h"
#include "gameplay/level/GameController.h"
#include "gameplay/police/PoliceController.h"

namespace game {

void PoliceMovePointParent::Init(Ref<Transform> movePointParent) {
    if (!Read(movePointParent))
        Debugger::LogError("警察巡逻的路径点父物体为空，获取路径点失败");
}

void PoliceObj::InitSelf() {
    m_movePointParent.Init(m_policeParent);
    Hub().m_policeController->MarkPath(m_movePointParent.m_roadPoints);
    m_viewMat = m_viewMeshRenderer->OwnMaterial();
    // The states reach the officer through this field, so it is set before the machine starts.
    m_stateData.m_policeObj = this;
    m_stateData.m_state = EPoliceStateType::Init;
    StartPoliceStates(m_mgrBase);
    // FixedStep runs the machine only once this is set, so it comes last.
    m_init = true;
}

void PoliceObj::ShowCone(Ref<Texture> look) {
    m_viewObj->SetActive(true);
    m_viewMat->SetTexture("_MainTex", look);
}

} // namespace game
