#pragma once

#include "engine/ui/controls/Slider.h"
#include "framework/IInitSelf.h"
#include "ui/ScreenTools.h"

namespace game {

/// The meter of how much of the level's goal has been collected.
class UIBootyCollection final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    void RefreshUI();
    void RecycleBooty() { RefreshUI(); }
    /// Shows either the meter or the news that it is full.
    void ShowFinished(bool finished);

    ObjectList m_collectingObjs;
    ObjectList m_collectionFinishObjs;
    Ref<Label> m_collectionPercent;
    Ref<Slider> m_collectionSlider;

    AUTHORED_FIELDS(UIBootyCollection, Component, m_collectingObjs, m_collectionFinishObjs, m_collectionPercent,
                    m_collectionSlider)
};

} // namespace game
