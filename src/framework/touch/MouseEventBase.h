#pragma once

#include "engine/ui/PointerEvents.h"
#include "foundation/Engine.h"
#include "framework/touch/ZK2MouseState.h"

namespace game {

/// Takes its object's presses and drags, and does nothing with them.
class MouseEventObjBase : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}
    void OnDrag(const PointerEventData&) override {}
};

/// Marks an object as background that can be dragged.
class DragBackground : public MouseEventObjBase {};

/// A handler of gestures. `MouseEventMgr` chooses one when a press begins and keeps it until the gesture is over.
class MouseEventBase {
public:
    virtual ~MouseEventBase() = default;

    /// `go` is empty for a press on nothing.
    virtual bool CanUseThisMouseEvent(Ref<GameObject> go) const = 0;

    virtual void Enter() {}
    /// Every frame, in screen pixels. The pinch is positive while the fingers move apart.
    virtual void Update(Vec2 /*moveDelta*/, float /*doubleFingerDelta*/) {}
    virtual void Exit() {}
    virtual void Click() {}

    virtual void NormalToPress() { m_mouseState = EZK2MouseState::Press; }
    virtual void NormalToDoubleFinger() { m_mouseState = EZK2MouseState::DoubleFinger; }
    virtual void PressToNormal() { m_mouseState = EZK2MouseState::Normal; }
    virtual void PressToDrag() { m_mouseState = EZK2MouseState::Drag; }
    virtual void PressToDoubleFinger() { m_mouseState = EZK2MouseState::DoubleFinger; }
    virtual void DragToNormal() { m_mouseState = EZK2MouseState::Normal; }
    virtual void DragToDoubleFinger() { m_mouseState = EZK2MouseState::DoubleFinger; }
    virtual void DoubleFingerToNormal() { m_mouseState = EZK2MouseState::Normal; }

    EZK2MouseState m_mouseState = EZK2MouseState::Normal;
    Ref<GameObject> m_go; ///< What was pressed when the handler was last offered a press.
};

/// The fallback.
class MouseEvent_Normal : public MouseEventBase {
public:
    bool CanUseThisMouseEvent(Ref<GameObject>) const override { return true; }
};

class MouseEvent_BackGround : public MouseEventBase {
public:
    bool CanUseThisMouseEvent(Ref<GameObject> go) const override { return go && go->GetComponent<DragBackground>(); }
};

} // namespace game
