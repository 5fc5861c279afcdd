#pragma once

#include "data/Tables.h"
#include "ui/popups/UIBase.h"
#include "ui/widgets/VormiScrollGrid.h"

namespace game {

/// The screen of the `Achievement` state. It has no cells yet, so its list stays empty.
class UIAchievement final : public UIBase {
public:
    void UpdateAchievements();

private:
    EventMap GetUIEventMap() override;
    void OnShowed(const IEvent&) override { UpdateAchievements(); }
    bool OnEventAchievementUpdate(const IEvent&);

    Ref<VormiScrollGrid> m_scrollGrid;
    std::vector<ACHIEVEMENT_DATA> m_achievements;

    AUTHORED_FIELDS(UIAchievement, UIBase, m_scrollGrid)
};

} // namespace game
