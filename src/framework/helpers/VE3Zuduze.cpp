/*
 * Backs the shared shortcuts that need no screen widget: tips, vibration, object trees, layers,
 * mass and the arc of a throw. The calls keep no state of their own and pass most work to the
 * event manager, the engine or `Utility`. The destroying pair shares one walk over the direct
 * children, from last to first, and differs only in the destroy call.
 */
#include "framework/helpers/VE3Zuduze.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/helpers/Utility.h"
#include "foundation/helpers/VibrateHelper.h"
#include "framework/events/EventManager.h"

#include <ranges>

namespace game {
namespace {

template <class F>
void ForEachChildFromTheLast(Ref<Transform> parent, F action) {
    if (!parent)
        return;
    // A separate list, so that destroying children does not disturb the iteration.
    const VE3Zuduze::Transforms children = parent->Children();
    for (const Ref<Transform>& child : children | std::views::reverse) {
        if (child)
            action(child->Owner());
    }
}

} // namespace

void VE3Zuduze::ShowTips(std::string text) {
    GameSystem::EventMgr()->TriggerEvent(ShowTipsArgs(std::move(text)));
}

void VE3Zuduze::Shake(float seconds) {
    VibrateHelper::SetVibrator(seconds);
}

void VE3Zuduze::SetObjActive(Ref<GameObject> object, bool active) {
    if (object && object->ActiveSelf() != active)
        object->SetActive(active);
}

void VE3Zuduze::DestroyChildren(Ref<Transform> parent) {
    ForEachChildFromTheLast(parent, [](GameObject& child) { Destroy(child); });
}

void VE3Zuduze::DestroyChildrenImmediate(Ref<Transform> parent) {
    ForEachChildFromTheLast(parent, [](GameObject& child) { DestroyNow(child); });
}

VE3Zuduze::Transforms VE3Zuduze::GetChildren(Ref<Transform> parent) {
    Transforms descendants;
    for (const Ref<GameObject>& object : Utility::GetGameObjAllChildEnumerator(parent->Owner()))
        descendants.emplace_back(object->GetTransform());
    return descendants;
}

VE3Zuduze::Transforms VE3Zuduze::GetAllChildren(Ref<Transform> parent) {
    if (!parent)
        return {};
    Transforms all = GetChildren(parent);
    all.push_back(parent);
    return all;
}

std::string VE3Zuduze::GetHierarchyPath(Ref<Transform> transform) {
    if (!transform || !transform->Parent())
        return {};
    // The recursion stops at the root, whose name is left out: for B under A it builds an empty
    // string, then "/A", then "/A/B".
    return GetHierarchyPath(transform->Parent()) + '/' + transform->Name();
}

void VE3Zuduze::SetLayer(Ref<GameObject> object, int layer) {
    if (object)
        Utility::MoveToLayer(*object, layer);
}

float VE3Zuduze::GetTotalMass(Ref<GameObject> object) {
    if (!object)
        return 0;
    float mass = 0;
    for (const Ref<Rigidbody>& body : object->GetComponentsInChildren<Rigidbody>())
        mass += body->Mass();
    return mass;
}

Vec3 VE3Zuduze::GetProPosition(Vec3 start, Vec3 end, float height, float maxTime, float time) {
    const float share = maxTime > 0 ? time / maxTime : 1;
    // The straight line plus a parabola that is zero at both ends and `height` at half time: with
    // `height` 2 and `share` 0.25 the lift is 4 * 2 * 0.25 * 0.75 = 1.5.
    return (end - start) * share + kUp * (4 * height * share * (1 - share));
}

} // namespace game
