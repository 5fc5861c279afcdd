#pragma once

#include "gameplay/boss/BossStateData.h"
#include "gameplay/robber/PeopleNode.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class Animator_Trigger_People;
struct BOSS_DATA;

/// A strong ally who walks beside the car and fetches loot on his own.
class BossObj final : public Component {
public:
    static constexpr float kForce = 100;

    /// Builds the boss in use for the seat `startTf`.
    void Init(Ref<Transform> startTf);
    void Tick() {
        if (m_init)
            m_stateMgr.Update();
    }

    void UpdateRotation_FollowCar();
    void UpdateRotation_FollowBooty();
    /// Does nothing for a boss without a model.
    void PlayAnim(EPeopleAnimType animType);

    Ref<NavMeshAgent> m_agent;
    Ref<Transform> m_bossParent; ///< Holds the model.
    Ref<GameObject> m_bossObj;
    Ref<Animator_Trigger_People> m_animatorTrigger;
    Ref<PeopleNode> m_peopleNode; ///< The model's own, if it brings one.
    BossStateData m_bossStateData;
    bool m_init = false;

private:
    void CreateModel(const BOSS_DATA& data);

    StateMgrBase m_stateMgr{&m_bossStateData};

    AUTHORED_FIELDS(BossObj, Component, m_agent, m_bossParent, m_peopleNode)
};

} // namespace game
