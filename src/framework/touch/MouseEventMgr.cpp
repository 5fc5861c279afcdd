/*
 * Runs a small state machine for gestures, fed by the pointer callbacks and by the finger count
 * read each frame. Input only records the wanted state; CheckChangeState looks for it among the
 * current state's transitions, runs the action of the one that matches and switches. Those actions
 * choose the handler and tell it of the change. Until FirstFrameStep has set a current state,
 * requests are only recorded.
 */
#include "framework/touch/MouseEventMgr.h"

#include "engine/input/Input.h"
#include "foundation/logging/Debugger.h"

namespace game {

void MouseEventMgr::FirstFrameStep() {
    m_normalMouseEvent = std::make_shared<MouseEvent_Normal>();
    m_mouseEvent = {std::make_shared<MouseEvent_BackGround>()};
    LinkStates();
    ChangeMouseEvent(m_normalMouseEvent);
    NormalChangeState(&m_normal);
}

// A pinch leads only to Normal and a drag never back to Press, so a drag needs a new press after
// either.
void MouseEventMgr::LinkStates() {
    m_normal.To(m_press, [this] { NormalToPress(); }).To(m_doubleFinger, [this] { NormalToDoubleFinger(); });
    m_press.To(m_normal, [this] { PressToNormal(); }).To(m_drag, [this] { PressToDrag(); });
    m_press.To(m_doubleFinger, [this] { PressToDoubleFinger(); });
    m_drag.To(m_normal, [this] { DragToNormal(); }).To(m_doubleFinger, [this] { DragToDoubleFinger(); });
    m_doubleFinger.To(m_normal, [this] { DoubleFingerToNormal(); });
}

void MouseEventMgr::FrameStep() {
    // Fingers come first, so that a pinch that begins or ends changes the state before the
    // handler's update in the same frame.
    const float pinch = ReadFingers();
    CheckChangeState();
    if (m_curState)
        m_curState->Update();
    // The local pointer keeps the handler alive if its own update replaces it. Taking the drag
    // resets it, so a frame without a drag event reports no movement.
    if (const auto handler = m_curMouseEvnet)
        handler->Update(std::exchange(m_dragDelta, Vec2(0)), pinch);
}

float MouseEventMgr::ReadFingers() {
    if (!IsDoubleFingle()) {
        if (m_currentSelectStateEnum == EZK2MouseState::DoubleFinger)
            ChaneSelectStateEnum(EZK2MouseState::Normal);
        // Forgotten whatever was asked for, so that a later pinch never starts from the distance of an earlier one.
        m_lastDistance = 0;
        return 0;
    }
    ChaneSelectStateEnum(EZK2MouseState::DoubleFinger);
    const std::span<const Touch> touches = Input::Touches();
    const bool moved = touches[0].phase == ETouchPhase::Moved || touches[1].phase == ETouchPhase::Moved;
    // A frame without movement stores 0, so the next one that moves only sets a new start: 100,
    // 110, still, 120 yield 0, 10, 0, 0.
    const float distance = moved ? glm::distance(touches[0].position, touches[1].position) : 0;
    const float before = std::exchange(m_lastDistance, distance);
    return moved && before != 0 ? distance - before : 0;
}

bool MouseEventMgr::IsDoubleFingle() {
    return Input::Touches().size() == 2;
}

void MouseEventMgr::OnPointerDown(const PointerEventData& eventData) {
    ChaneSelectStateEnum(EZK2MouseState::Press);
    m_pressObject = eventData.object;
    Debugger::Log("鼠标按下,获取物体:{0}", m_pressObject ? m_pressObject->Name() : "null");
    CheckChangeState();
}

void MouseEventMgr::OnPointerUp(const PointerEventData& eventData) {
    ChaneSelectStateEnum(EZK2MouseState::Normal);
    // Must be set before CheckChangeState, because PressToNormal compares it with the pressed
    // object.
    m_releaseObject = eventData.object;
    CheckChangeState();
}

void MouseEventMgr::OnDrag(const PointerEventData& eventData) {
    m_dragDelta = eventData.delta;
    ChaneSelectStateEnum(EZK2MouseState::Drag);
    CheckChangeState();
}

void MouseEventMgr::ChaneSelectStateEnum(EZK2MouseState targetState) {
    if (targetState != m_currentSelectStateEnum)
        m_lastMouseState = std::exchange(m_currentSelectStateEnum, targetState);
}

void MouseEventMgr::CheckChangeState() {
    if (!m_curState || m_curState->Kind() == m_currentSelectStateEnum)
        return;
    for (const ZK2MouseChangeState& transition : m_curState->Transitions()) {
        if (transition.m_condition.CheckChangeState(m_currentSelectStateEnum)) {
            // The action runs while the old state is still current, so the handler hears of the
            // change before the state's Exit and Enter.
            CallIfSet(transition.m_exitAction);
            return NormalChangeState(transition.m_nextState);
        }
    }
}

void MouseEventMgr::NormalChangeState(ZK2MouseState* state) {
    if (m_curState)
        m_curState->Exit();
    m_curState = state;
    if (state)
        state->Enter();
}

void MouseEventMgr::ChangeMouseEvent(std::shared_ptr<MouseEventBase> handler) {
    if (handler == m_curMouseEvnet)
        return;
    // Tell goes to whichever handler is current, so Exit must come before the swap and Enter after
    // it.
    Tell(&MouseEventBase::Exit);
    m_curMouseEvnet = std::move(handler);
    if (const MouseEventBase* current = m_curMouseEvnet.get())
        Debugger::Log("切换鼠标事件:{0}", TypeName(typeid(*current)));
    Tell(&MouseEventBase::Enter);
}

void MouseEventMgr::NormalToPress() {
    for (const auto& handler : m_mouseEvent) {
        handler->m_go = m_pressObject;
        if (handler->CanUseThisMouseEvent(m_pressObject)) {
            ChangeMouseEvent(handler);
            break;
        }
    }
    // Reaches the handler just chosen or, if none accepted, the current one, which the returns to
    // Normal reset to the fallback.
    Tell(&MouseEventBase::NormalToPress);
}

void MouseEventMgr::PressToNormal() {
    Tell(&MouseEventBase::PressToNormal);
    // Needs the same object at both ends, so a press on nothing is no click. It comes before the
    // fallback is restored, or the pressed handler would miss it.
    if (m_pressObject && m_pressObject == m_releaseObject)
        Tell(&MouseEventBase::Click);
    ChangeMouseEvent(m_normalMouseEvent);
}

void MouseEventMgr::DragToNormal() {
    Tell(&MouseEventBase::DragToNormal);
    ChangeMouseEvent(m_normalMouseEvent);
}

void MouseEventMgr::DoubleFingerToNormal() {
    Tell(&MouseEventBase::DoubleFingerToNormal);
    ChangeMouseEvent(m_normalMouseEvent);
}

void MouseEventMgr::Tell(void (MouseEventBase::*operation)()) {
    if (const auto handler = m_curMouseEvnet)
        std::invoke(operation, *handler);
}

} // namespace game
