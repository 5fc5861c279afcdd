#pragma once

#include "framework/touch/MouseEventBase.h"

namespace game {

/// Turns the pointer and the touches into gestures (press, click, drag, pinch) and passes them to a handler.
/// Put it on the object that receives the touches. A request that the current state has no transition for, such as a
/// drag without a press, waits until another replaces it.
class MouseEventMgr : public MouseEventObjBase {
public:
    void FirstFrameStep() override;
    void FrameStep() override;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

    /// Asks for a state, which `CheckChangeState` then enters if it can.
    void ChaneSelectStateEnum(EZK2MouseState targetState);
    void CheckChangeState();
    void NormalChangeState(ZK2MouseState* state);
    void ChangeMouseEvent(std::shared_ptr<MouseEventBase> handler);
    static bool IsDoubleFingle();

    // The actions of the transitions.
    void NormalToPress();
    void NormalToDoubleFinger() { Tell(&MouseEventBase::NormalToDoubleFinger); }
    void PressToNormal();
    void PressToDrag() { Tell(&MouseEventBase::PressToDrag); }
    void PressToDoubleFinger() { Tell(&MouseEventBase::PressToDoubleFinger); }
    void DragToNormal();
    void DragToDoubleFinger() { Tell(&MouseEventBase::DragToDoubleFinger); }
    void DoubleFingerToNormal();

protected:
    std::shared_ptr<MouseEventBase> m_normalMouseEvent;
    std::vector<std::shared_ptr<MouseEventBase>> m_mouseEvent; ///< Offered each press, in this order.

private:
    void LinkStates();
    /// Asks for the state that the number of fingers calls for, and returns this frame's pinch.
    float ReadFingers();
    void Tell(void (MouseEventBase::*operation)());

    ZK2MouseState m_normal{EZK2MouseState::Normal};
    ZK2MouseState m_press{EZK2MouseState::Press};
    ZK2MouseState m_drag{EZK2MouseState::Drag};
    ZK2MouseState m_doubleFinger{EZK2MouseState::DoubleFinger};
    ZK2MouseState* m_curState = nullptr;
    EZK2MouseState m_currentSelectStateEnum = EZK2MouseState::Normal;
    EZK2MouseState m_lastMouseState = EZK2MouseState::Normal;

    Ref<GameObject> m_pressObject;
    Ref<GameObject> m_releaseObject;
    Vec2 m_dragDelta{0};
    float m_lastDistance = 0; ///< Between the two fingers; 0 unless one moved in the last frame.
    std::shared_ptr<MouseEventBase> m_curMouseEvnet;
};

} // namespace game
