#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/events/GameEvent.h"
#include "framework/helpers/VE3Zuduze.h"
#include "player/ObjItem.h"
#include "ui/popups/ClickMask.h"

#include <cmath>

namespace game {

using ObjectList = std::vector<Ref<GameObject>>;

void SetAllActive(const ObjectList& objects, bool active);

/// Switches the object of a component, if there is one.
void SetOwnerActive(Ref<Component> component, bool active);

/// A button that cannot be used is grey too.
void SetUsable(Ref<Button> button, bool usable);

/// `WhenClicked(m_button, this, &Screen::OnClick)`, for a button that the template may leave out.
template <class Owner, class Action>
void WhenClicked(Ref<Button> button, Owner* owner, Action action) {
    if (button)
        button->OnClick().Add(owner, action);
}

/// The same for a mask, which must not outlive `owner`.
template <class Owner, class Action>
void WhenClicked(Ref<ClickMask> mask, Owner* owner, Action action) {
    if (!mask)
        return;
    if constexpr (std::is_member_function_pointer_v<Action>)
        mask->m_onClick = Handler<void()>{owner, action};
    else
        mask->m_onClick = action;
}

/// Whether the event tells of a new count of this item.
bool IsCountOf(const IEvent& evt, int itemId);
inline bool IsCountOf(const IEvent& evt, EItemId itemId) {
    return IsCountOf(evt, static_cast<int>(itemId));
}

/// Cut, not rounded, so that 100 is shown only when nothing is missing. A share kept in floats falls a hair below the
/// whole percent that it is, as 53 of 100 does, which is allowed for: far less than what a piece of a goal of
/// thousands adds.
inline int WholePercent(float share) {
    constexpr double kFloatError = 1e-4;
    return static_cast<int>(std::floor(static_cast<double>(share) * 100 + kFloatError));
}

/// How much of a bar of the level's goal is filled for a share of it. A piece or two short of a goal of sixty, a bar
/// in proportion would look full; so short of the goal it stops clearly before its end, which only the goal fills.
inline float GoalBarFill(float share) {
    constexpr float kShortOfTheGoal = 0.94f;
    return share >= 1 ? 1 : share * kShortOfTheGoal;
}

/// Replaces whatever is below `parent` with the model of a CONSTANT_ASSETBUNDLE row. None when it cannot be made.
Ref<GameObject> ShowModel(int assetBundleId, Ref<Transform> parent);

} // namespace game
