#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine {

/// A handle to a number on its way from one value to another, in game time. Dropping the handle does not stop it.
class Tween {
public:
    /// Calls `apply` in each frame until the number arrives. It ends with `owner`, which its callbacks may capture.
    static Tween To(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply);

    /// `OutQuad` unless set.
    Tween& SetEase(EEase ease);
    Tween& OnComplete(std::function<void()> callback);

    bool IsPlaying() const;
    /// Stops it where it is, without completing.
    void Kill();

    /// For the frame loop.
    static void AdvanceAll(float seconds);

private:
    struct Motion;

    static std::vector<std::shared_ptr<Motion>>& Running();

    std::weak_ptr<Motion> m_motion;
};

} // namespace engine
