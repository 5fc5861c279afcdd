/*
 * Plays animations by setting triggers, and keeps the callbacks passed with them under the
 * trigger's name until a clip's event reports that name.
 */
#include "framework/animation/Animator_Trigger_v1.h"

#include "foundation/logging/Debugger.h"

namespace game {

void Animator_Trigger_v1::CreationStep() {
    m_animator = GetComponent<Animator>();
    if (!m_animator)
        Debugger::Log("Animator_Trigger_v1获取动画控制器失败,{0}", Name());
}

void Animator_Trigger_v1::PlayAnim(const std::string& animName, std::function<void()> onFinish) {
    auto& callbacks = m_callBackDict[animName];
    if (onFinish)
        callbacks.push_back(std::move(onFinish));
    if (m_animator)
        m_animator->SetTrigger(animName);
}

void Animator_Trigger_v1::AnimCallBack(const std::string& animName) {
    // Taking the entry out first lets a callback call PlayAnim with the same name: its new
    // callback goes into a fresh list and waits for the next report.
    const auto kept = m_callBackDict.extract(animName);
    if (!kept)
        return;
    Debugger::Log("动画回调:{0}", animName);
    for (const auto& callback : kept.mapped())
        callback();
}

void Animator_Trigger_v1::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "AnimCallBack")
        AnimCallBack(event.argument);
}

} // namespace game
