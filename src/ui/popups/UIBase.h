#pragma once

#include "engine/render/Texture.h"
#include "framework/events/SysEventData.h"

namespace game {

/// The base of screens, panels and list entries. It listens to its event map for as long as its object exists.
class UIBase : public Component {
public:
    /// Handlers for an event map: they switch `m_uiObj` and call `OnShowed` or `OnHided`.
    bool Show(const IEvent& evt);
    bool Hide(const IEvent& evt);
    /// This hides the control of the same name: inside a screen, that one is `engine::Toggle`.
    bool Toggle(const IEvent& evt) { return IsShow() ? Hide(evt) : Show(evt); }
    bool IsShow() const;

    /// None once the screen has been released.
    Ref<GameObject> SceneObject() const { return m_destroyed ? nullptr : &Owner(); }
    bool Destroyed() const { return m_destroyed; }

    /// Unloads the textures that the screen owns.
    virtual void ReleaseTexture();
    virtual void Release();
    virtual void Dispose() {}

    void CreationStep() final;
    void FirstFrameStep() final { OnFirstFrame(); }
    void DestructionStep() final;

protected:
    /// `Show` and `Hide` of the screen's own accord, with an event that says nothing.
    void ShowSelf() { Show(GameEvent(0)); }
    void HideSelf() { Hide(GameEvent(0)); }

    virtual EventMap GetUIEventMap() { return {}; }
    virtual void OnCreated() {}
    virtual void OnFirstFrame() {}
    virtual void OnRemoved() {}
    virtual void OnShowed(const IEvent& /*evt*/) {}
    virtual void OnHided(const IEvent& /*evt*/) {}

    std::vector<Ref<Texture>> m_managedTextures;
    bool m_hasRleaseTexture = true;
    bool m_destroyed = false;
    Ref<GameObject> m_uiObj;

    AUTHORED_FIELDS(UIBase, Component, m_managedTextures, m_uiObj)
};

} // namespace game
