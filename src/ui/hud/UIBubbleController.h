#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/IInitSelf.h"
#include "framework/animation/Animator_Trigger.h"

namespace game {

struct BootyRewardItem;

/// What a delivery has paid. It rises from the car by itself, and is gone when its animation ends.
class UIAddMoney final : public Component {
public:
    void CreationStep() override;
    void SetPosition(const BootyRewardItem& item);

private:
    Ref<Image> m_icon;
    Ref<Label> m_addMoneyTx;
    Color m_normalColor;
    Color m_highQualityColor;
    Ref<Animator_Trigger> m_animator;

    AUTHORED_FIELDS(UIAddMoney, Component, m_icon, m_addMoneyTx, m_normalColor, m_highQualityColor, m_animator)
};

class UIBubbleController final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    /// Texts that follow each other closely rise side by side, so that each stays readable.
    void AddMoney(const BootyRewardItem& item);

private:
    Ref<Transform> m_addMoneyParent;
    Ref<UIAddMoney> m_addMoneyPrefab;
    std::array<double, 3> m_laneFreeAt{};

    AUTHORED_FIELDS(UIBubbleController, Component, m_addMoneyParent, m_addMoneyPrefab)
};

} // namespace game
