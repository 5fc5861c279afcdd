#pragma once

#include "engine/ui/controls/Slider.h"
#include "framework/IInitSelf.h"
#include "ui/hud/UIFollow3DBase.h"

namespace game {

class BossObj;
struct BossStateData;

/// Over a boss who rests after a throw: how much of the rest has passed.
class UIBossBubble final : public UIFollow3DBase {
public:
    void SetBoss(Ref<Transform> head, const BossStateData& boss);
    void LateStep() override;

private:
    Ref<Slider> m_carryCoolDownSlider;
    Ref<BossObj> m_boss;

    AUTHORED_FIELDS(UIBossBubble, UIFollow3DBase, m_carryCoolDownSlider)
};

class UIBossController final : public Component, public IInitSelf {
public:
    void InitSelf() override {}
    void CreateBossBubble(Ref<BossObj> bossObj);

private:
    Ref<Transform> m_bossParent;
    Ref<UIBossBubble> m_bossBubblePrefab;

    AUTHORED_FIELDS(UIBossController, Component, m_bossParent, m_bossBubblePrefab)
};

} // namespace game
