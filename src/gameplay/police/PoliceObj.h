#pragma once

#include "framework/IInitSelf.h"
#include "gameplay/WalkingPath.h"
#include "gameplay/police/PoliceStates.h"
#include "gameplay/police/PoliceView.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
class Texture;
} // namespace engine

namespace game {

class Animator_Trigger;

/// Marks a point of an officer's beat.
class PoliceMovePoint final : public Component {};

struct PoliceMovePointParent : MovePointParent<PoliceMovePoint> {
    void Init(Ref<Transform> movePointParent);
};

/// An officer, who walks a beat and chases the nearest robber in view.
class PoliceObj final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    void StartGame() { m_stateData.ChangeState(EPoliceStateType::Patrol); }
    void FixedStep() override {
        if (m_init)
            m_mgrBase.Update();
    }

    void ShowCone(Ref<Texture> look);

    Ref<Transform> m_policeParent; ///< The points of the beat lie on and below it.
    PoliceMovePointParent m_movePointParent;
    Ref<Animator_Trigger> m_anim;
    Ref<NavMeshAgent> m_agent;
    Ref<PoliceView> m_view;
    Ref<GameObject> m_viewObj;
    Ref<Renderer> m_viewMeshRenderer;
    Ref<Material> m_viewMat; ///< This officer's own copy.
    Ref<Texture> m_white;
    Ref<Texture> m_red;
    Ref<ParticleSystem> m_ps; ///< Played when a chase starts.
    PoliceStateData m_stateData;
    bool m_init = false;

private:
    StateMgrBase m_mgrBase{&m_stateData};

    AUTHORED_FIELDS(PoliceObj, Component, m_policeParent, m_anim, m_agent, m_view, m_viewObj, m_viewMeshRenderer,
                    m_white, m_red, m_ps)
};

} // namespace game
