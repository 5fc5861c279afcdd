/*
 * Turns the pointer's state in each frame into calls on the handler interfaces of components.
 * `Dispatch` keeps at most one press between frames and takes it through `Begin`, `Move` and
 * `End`; scrolling is handled apart from it. Each step finds the object under the pointer,
 * graphics first and colliders after, then climbs to the nearest ancestor with a fitting handler.
 * The targets of a press are chosen when it begins, and later steps keep to them wherever the
 * pointer goes.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Projection.h"

#include <ranges>

namespace engine::EventSystem {
namespace {

/// How far a press moves before it is a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.01f;

/// The press that is going on.
struct Press {
    // Position and object follow the pointer, while `pressPosition` stays as it was at the start.
    PointerEventData event;
    // Gets the up and the click. Emptied when another object's drag takes the press over.
    Ref<GameObject> pressed;
    // Set from the start if anything wants drags, even though `dragging` is still false.
    Ref<GameObject> dragged;
    bool dragging = false;
};

// Tries the object itself first and then its ancestors. Components that are switched off do not
// count, and no object gives none.
template <class... Handlers>
Ref<GameObject> NearestWith(Ref<GameObject> object) {
    for (const Transform* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent().Get()) {
        for (const Ref<Component>& component : node->Owner().GetComponents<Component>()) {
            if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.Get()) || ...))
                return node->Owner();
        }
    }
    return {};
}

// Reaches every component of the target that implements `Handler`, not just the first. Each is
// tested when its turn comes, so one that an earlier handler has disabled is left out.
template <class Handler>
void Send(Ref<GameObject> target, void (Handler::*method)(const PointerEventData&), const PointerEventData& event) {
    if (!target)
        return;
    target->ForEachComponent<Component>([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsActiveAndEnabled())
            Guarded([&] { (handler->*method)(event); });
    });
}

bool Catches(const GameObject& object, const UiContext& context, Vec2 screenPoint) {
    const Graphic* graphic = FindRunning<Graphic>(object);
    if (!graphic || !graphic->RaycastTarget() || !context.takesPointer ||
        (context.clip && !context.clip->Contains(screenPoint)))
        return false;
    const std::optional<Vec2> point = ScreenToLocal(object.GetTransform(), screenPoint, context.camera);
    return point && graphic->GetRect().Contains(*point);
}

// The last camera in the list is asked first, and its hit wins even if another camera has a nearer
// collider.
Ref<GameObject> ColliderAt(Vec2 screenPoint) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras | std::views::reverse) {
        const auto* raycaster = FindRunning<PhysicsRaycaster>(camera->Owner());
        if (const Ref<GameObject> object = raycaster ? raycaster->Raycast(screenPoint) : nullptr)
            return object;
    }
    return {};
}

Press Begin(Vec2 position) {
    const PointerEventData event{.position = position, .pressPosition = position, .object = ObjectAt(position)};
    const Press press{event, PressTarget(event.object), NearestWith<IDragHandler>(event.object)};
    Send(press.pressed, &IPointerDownHandler::OnPointerDown, event);
    Send(press.dragged, &IDragHandler::OnDragPossible, event);
    return press;
}

void Move(Press& press, Vec2 position) {
    PointerEventData& event = press.event;
    // `exchange` stores the new position and returns the old one: moving from 100 to 104 gives a
    // delta of 4.
    event.delta = position - std::exchange(event.position, position);
    // Measured from where the press began, not from the last frame, so slow movement adds up. On a
    // screen 1920 pixels high the limit is 19.2.
    const bool leftItsSpot = glm::distance(position, event.pressPosition) > kDragThreshold * Screen::Size().y;
    if (!press.dragged || event.delta == Vec2(0) || !(press.dragging || leftItsSpot))
        return;

    event.object = ObjectAt(position);
    // True just once for each press. If the drag belongs to another object, the pressed one gets
    // its up now and is forgotten, so `End` sends it no click. If both are the same object it
    // stays pressed.
    if (!std::exchange(press.dragging, true)) {
        if (press.pressed != press.dragged)
            Send(std::exchange(press.pressed, {}), &IPointerUpHandler::OnPointerUp, event);
        Send(press.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(press.dragged, &IDragHandler::OnDrag, event);
}

void End(Press press) {
    // Looked up again, because `Move` returns early for a pointer that rests or has nothing to
    // drag.
    press.event.object = ObjectAt(press.event.position);
    // Decided before the up is sent, since that handler may change what lies under the pointer.
    const bool isClick = PressTarget(press.event.object) == press.pressed;
    Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
    if (isClick)
        Send(press.pressed, &IPointerClickHandler::OnPointerClick, press.event);
    if (press.dragging)
        Send(press.dragged, &IDragHandler::OnEndDrag, press.event);
}

void Scroll(Vec2 position, Vec2 notches) {
    const PointerEventData event{.position = position, .scroll = notches, .object = ObjectAt(position)};
    Send(NearestWith<IScrollHandler>(event.object), &IScrollHandler::OnScroll, event);
}

} // namespace

Ref<GameObject> GraphicAt(Vec2 screenPoint) {
    Ref<GameObject> topmost;
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        // Objects come in drawing order and later hits replace earlier ones, so the last one drawn
        // wins.
        WalkCanvas(*canvas, [&](GameObject& object, const UiContext& context) {
            if (Catches(object, context, screenPoint))
                topmost = object;
        });
    }
    return topmost;
}

Ref<GameObject> ObjectAt(Vec2 screenPoint) {
    const Ref<GameObject> graphic = GraphicAt(screenPoint);
    return graphic ? graphic : ColliderAt(screenPoint);
}

Ref<GameObject> PressTarget(Ref<GameObject> object) {
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(object);
}

void Dispatch() {
    static std::optional<Press> press;
    const Vec2 position = Input::PointerPosition();
    // Down is handled before release, so a tap that starts and ends within one frame still gets
    // its down, up and click. A press still open when a new one starts is ended first.
    if (Input::PointerWentDown()) {
        if (press)
            End(*press);
        press = Begin(position);
    } else if (press) {
        Move(*press, position);
    }
    // The press is cleared before `End` runs its handlers.
    if (press && !Input::PointerHeld())
        End(*std::exchange(press, std::nullopt));
    if (Input::ScrollDelta() != Vec2(0))
        Scroll(position, Input::ScrollDelta());
}

} // namespace engine::EventSystem
