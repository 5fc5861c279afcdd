#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class BossObj;

/// Puts the boss in use on each side of the car when play begins.
class BossController final : public Component, public IInitSelf {
public:
    void InitSelf() override {}
    void PreparingData();
    void CreateBoss();
    void Tick();
    bool HasBoss() const { return m_boss1 || m_boss2; }
    /// No boss is away from the car.
    bool BossIsNormal() const;

    Ref<Transform> m_bossParent;
    Ref<BossObj> m_bossPrefab;
    Ref<Transform> m_bossPosition1;
    Ref<Transform> m_bossPosition2;
    Ref<BossObj> m_boss1;
    Ref<BossObj> m_boss2;
    bool m_init = false; ///< The bosses were created.

private:
    Ref<BossObj> CreateAt(Ref<Transform> seat);

    AUTHORED_FIELDS(BossController, Component, m_bossParent, m_bossPrefab)
};

} // namespace game
