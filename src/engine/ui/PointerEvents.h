#pragma once

#include "engine/scene/GameObject.h"

/// A component hears of the pointer by also deriving from these interfaces. A press goes to the nearest object, from
/// the one under the pointer upwards, that wants any of down, up and click; a drag to the nearest that wants drags.
namespace engine {

/// Positions are screen pixels.
struct PointerEventData {
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last frame.
    Vec2 pressPosition{0};
    Vec2 scroll{0};
    /// The graphic's or collider's object under the pointer now, if any.
    Ref<GameObject> object;
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    /// Wherever the press ends, and also when it turns into another object's drag.
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    /// The press ended on the object that it began on.
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    /// A press that may become a drag.
    virtual void OnDragPossible(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& event) = 0;

protected:
    ~IScrollHandler() = default;
};

} // namespace engine
