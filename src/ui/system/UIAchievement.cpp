/*
 * Holds a copy of the achievement table's rows, replaced as a whole when the screen is shown and
 * when `Achievement_Update` arrives, so changes to the table do not reach it in between.
 */
#include "ui/system/UIAchievement.h"

#include "data/Lookups.h"
#include "ui/system/RowsOf.h"

namespace game {

void UIAchievement::UpdateAchievements() {
    m_achievements = RowsOf(DICT_ACHIEVEMENT::Para());
}

EventMap UIAchievement::GetUIEventMap() {
    return {{EEventType::Achievement_Show, {this, &UIAchievement::Show}},
            {EEventType::Achievement_Update, {this, &UIAchievement::OnEventAchievementUpdate}}};
}

bool UIAchievement::OnEventAchievementUpdate(const IEvent&) {
    UpdateAchievements();
    return false;
}

} // namespace game
