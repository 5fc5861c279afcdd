#pragma once

#include "foundation/Engine.h"
#include "framework/IInitSelf.h"

namespace game {

class BigBooty;
class BootyObj;
class BootyStruct;
class UIBootyBubble;

/// Keeps a bubble over every unlocked piece that has carriers, but too few.
class UIBootyController final : public Component, public IInitSelf {
public:
    void InitSelf() override {}

    /// A carrier has come or gone.
    void UpdateBooty(Ref<BootyStruct> booty);
    void DestroyBooty(Ref<BootyStruct> booty);

    /// The level reports these too; bubbles depend on the carriers alone.
    void CreateBootyBubble(Ref<BootyStruct> /*booty*/) {}
    void ShowBooty(Ref<BootyStruct> /*booty*/) {}
    void HideBooty(Ref<BootyStruct> /*booty*/) {}
    void ShowBooty(BigBooty& /*booty*/) {}
    void HideBooty(BigBooty& /*booty*/) {}
    void RecycleBootyObj(BootyObj& /*bootyObj*/) {}
    void RecycleBootyObj(BigBooty& /*booty*/) {}
    void StartGuide() {}
    void EndGuide() {}

    const std::vector<Ref<UIBootyBubble>>& Bubbles() const { return m_bootyBubbles; }

private:
    Ref<UIBootyBubble> BubbleOf(Ref<BootyStruct> booty) const;

    Ref<Transform> m_bootyBubbleParent;
    Ref<UIBootyBubble> m_bootyBubblePrefab;
    std::vector<Ref<UIBootyBubble>> m_bootyBubbles;

    AUTHORED_FIELDS(UIBootyController, Component, m_bootyBubbleParent, m_bootyBubblePrefab)
};

} // namespace game
