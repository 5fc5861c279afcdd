/*
 * Switches m_uiObj through event handlers, and ties listening to the object's creation and
 * destruction.
 */
#include "ui/popups/UIBase.h"

#include "engine/assets/Resources.h"
#include "foundation/logging/Debugger.h"

namespace game {

bool UIBase::Show(const IEvent& evt) {
    if (m_uiObj)
        m_uiObj->SetActive(true);
    // Runs after the switch, and also when there is no m_uiObj.
    OnShowed(evt);
    return true;
}

bool UIBase::Hide(const IEvent& evt) {
    if (m_uiObj)
        m_uiObj->SetActive(false);
    OnHided(evt);
    return true;
}

bool UIBase::IsShow() const {
    if (!m_uiObj)
        Debugger::LogError("[UIBase] ui obj is null!");
    return m_uiObj && m_uiObj->ActiveSelf();
}

void UIBase::ReleaseTexture() {
    for (const Ref<Texture>& texture : m_managedTextures) {
        if (texture)
            Resources::Unload(texture);
    }
}

void UIBase::Release() {
    ReleaseTexture();
    m_destroyed = true;
}

void UIBase::CreationStep() {
    AddListeners(GetUIEventMap(), SceneObject());
    OnCreated();
}

void UIBase::DestructionStep() {
    // The map is requested again rather than kept from creation, so an override must return the
    // same entries both times.
    DetachListeners(GetUIEventMap());
    OnRemoved();
}

} // namespace game
