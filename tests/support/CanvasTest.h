#pragma once

#include "support/GameTest.h"

namespace support {

/// An English device with a screen of 540 × 960, so that two canvas units are one pixel, and a finger on it.
class CanvasTest : public GameTest {
protected:
    CanvasTest();

    /// Adds a canvas with these children, a YAML list, and runs a frame.
    static void Show(const std::string& children);

    /// The first object of that name in the loaded scenes, active or not.
    static engine::GameObject& Object(std::string_view name);
    template <class T>
    static T& The(std::string_view name) {
        return *Object(name).GetComponent<T>();
    }
    static engine::Rect ScreenRect(std::string_view name);

    static void Tap(engine::Vec2 point);
    /// Fails the test when a finger cannot reach the object.
    static void Click(std::string_view name);
    /// Presses, moves there in ten frames, and stays down.
    static void Drag(engine::Vec2 from, engine::Vec2 to);
    static void Release();
};

} // namespace support
