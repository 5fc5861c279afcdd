/*
 * Helpers that switch objects, grey out buttons, match count events and swap models. A null
 * component or button is skipped.
 */
#include "ui/ScreenTools.h"

#include "data/Lookups.h"
#include "foundation/resources/ObjectManager.h"
#include "framework/events/EventRecords.h"

namespace game {

void SetAllActive(const ObjectList& objects, bool active) {
    for (const Ref<GameObject>& object : objects)
        VE3Zuduze::SetObjActive(object, active);
}

void SetOwnerActive(Ref<Component> component, bool active) {
    if (component)
        component->Owner().SetActive(active);
}

void SetUsable(Ref<Button> button, bool usable) {
    if (!button)
        return;
    button->SetInteractable(usable);
    VE3Zuduze::ImageSetMatGray(button->GetComponent<Graphic>(), !usable);
}

bool IsCountOf(const IEvent& evt, int itemId) {
    // An event of another type casts to null and gives false, so a listener can pass on whatever
    // it receives.
    const auto* update = dynamic_cast<const UpdateItemCountArgs*>(&evt);
    return update && update->m_itemId == itemId;
}

Ref<GameObject> ShowModel(int assetBundleId, Ref<Transform> parent) {
    // The old model goes before the row is looked up, so an id without a row leaves the parent
    // empty and returns null.
    VE3Zuduze::DestroyChildren(parent);
    const CONSTANT_ASSETBUNDLE_DATA* row = DICT_CONSTANT_ASSETBUNDLE::Para().Find(assetBundleId);
    const Ref<GameObject> model = row ? ObjectManager::Instance().InstantiateObject(row->ASSETBUNDLE) : nullptr;
    if (model) {
        Transform& node = model->GetTransform();
        // Position and rotation are reset only after parenting, because both are relative to the
        // new parent.
        node.SetParent(parent, false);
        node.SetLocalPosition({});
        node.SetLocalRotation({});
    }
    return model;
}

} // namespace game
