/*
 * Runs timed number changes that the frame loop drives. `To` puts a motion into one shared list,
 * which owns it, while the handle keeps only a weak pointer, so calls on the handle do nothing
 * once the motion has been dropped. `AdvanceAll` moves the playing motions on, then removes those
 * that are over, killed or without an owner.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

struct Tween::Motion {
    Ref<Object> owner;
    float from = 0;
    float to = 0;
    float length = 0;
    std::function<void(float)> apply;
    std::function<void()> onComplete{};
    EEase ease = EEase::OutQuad;
    float elapsed = 0;
    bool isOver = false;

    bool IsPlaying() const { return owner && !isOver; }

    void Advance(float seconds) {
        elapsed += seconds;
        isOver = elapsed >= length;
        // Kept apart from `isOver`, because `apply` may call `Kill`, which sets that flag too but
        // must not complete the motion.
        const bool arrives = isOver;
        // The end value is passed exactly, not eased. From 0 to 10 in 0.5 seconds, two steps of
        // 0.3 give the eased value for 0.6 of the way, then 10.
        apply(arrives ? to : std::lerp(from, to, Ease(ease, elapsed / length)));
        if (arrives && onComplete && owner)
            onComplete();
    }
};

std::vector<std::shared_ptr<Tween::Motion>>& Tween::Running() {
    static std::vector<std::shared_ptr<Motion>> running;
    return running;
}

Tween Tween::To(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.m_motion =
        Running().emplace_back(std::make_shared<Motion>(Motion{owner, from, to, seconds, std::move(apply)}));
    return tween;
}

Tween& Tween::SetEase(EEase ease) {
    if (const auto motion = m_motion.lock())
        motion->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto motion = m_motion.lock())
        motion->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto motion = m_motion.lock();
    return motion && motion->IsPlaying();
}

void Tween::Kill() {
    if (const auto motion = m_motion.lock())
        motion->isOver = true;
}

void Tween::AdvanceAll(float seconds) {
    // A copy, because callbacks start new tweens.
    for (const std::shared_ptr<Motion>& motion : std::vector(Running())) {
        if (motion->IsPlaying())
            Guarded([&] { motion->Advance(seconds); });
    }
    // Tweens that callbacks started are in this list but not in the copy, so they first move in
    // the next call.
    std::erase_if(Running(), [](const auto& motion) { return !motion->IsPlaying(); });
}

} // namespace engine
