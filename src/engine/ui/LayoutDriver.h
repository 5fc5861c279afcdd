#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// A component that moves rectangles in the frame's layout phase, after all game code has run.
class LayoutDriver : public Component {
public:
    /// The layout phase.
    static void RunAll();

    /// Called every frame, so it must find out cheaply that there is nothing to do.
    virtual void LayoutStep() = 0;

    void EnableStep() override;
    void DisableStep() override;
};

} // namespace engine
