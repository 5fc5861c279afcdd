#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "foundation/Engine.h"

namespace game {

/// Drives the animator of its own object by any trigger, and calls back when a clip reports that trigger's name.
class Animator_Trigger_v1 : public Component, public AnimationEventReceiver {
public:
    void PlayAnim(const std::string& animName, std::function<void()> onFinish = {});
    /// The clips' event: runs the callbacks kept for the name, each once.
    void AnimCallBack(const std::string& animName);

    void CreationStep() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    Ref<Animator> m_animator;
    std::map<std::string, std::vector<std::function<void()>>> m_callBackDict;
};

} // namespace game
