/*
 * Checks three animation triggers, each with its own rule for which request counts. One plays the
 * last request of a frame, one keeps callbacks by name until an animation event calls them, and
 * one passes on a kind of animation when it differs from the last. Frames have to run between a
 * request and a look at the animator, which changes state during them.
 */
#include "foundation/logging/Debugger.h"
#include "framework/animation/Animator_Trigger.h"
#include "framework/animation/Animator_Trigger_People.h"
#include "framework/animation/Animator_Trigger_v1.h"
#include "gameplay/robber/PeopleAnimationTools.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using AnimatorTriggers = support::EngineTest;

TEST_F(AnimatorTriggers, PlayOnlyTheLastRequestOfAFrameAndReportItsEnd) {
    const Ref<GameObject> popup = LoadObjects("- {template: ui/Popup, with: {title: ''}}");
    Animator_Trigger& trigger = *popup->GetComponentInChildren<Animator_Trigger>();
    std::string finished;
    trigger.m_onAnim1Finish = [&] { finished += '1'; };
    trigger.m_onAnim2Finish = [&] { finished += '2'; };
    trigger.PlayAnim2();
    trigger.PlayAnim(EAnimationType::Anim1);
    RunSeconds(2);
    EXPECT_EQ(finished, "1");
}

TEST_F(AnimatorTriggers, RunTheCallbacksOfANameOnceInOrderAndKeepThoseAddedMeanwhile) {
    // Has to be on before the component is added, because adding it logs that the object has no
    // animator. Callbacks work without one.
    Debugger::logSwitch = true;
    Animator_Trigger_v1& trigger = *GameObject::Create("Camera")->AddComponent<Animator_Trigger_v1>();
    EXPECT_THAT(Logged(), testing::HasSubstr("Animator_Trigger_v1获取动画控制器失败,Camera"));
    std::string calls;
    trigger.PlayAnim("Start", [&] { calls += 'a'; });
    trigger.PlayAnim("End", [&] { calls += 'x'; });
    // The first event runs a and b. The callback that b adds under the same name waits for the
    // second event, and the third finds nothing left. x belongs to "End" and is not called.
    trigger.PlayAnim("Start", [&] {
        calls += 'b';
        trigger.PlayAnim("Start", [&] { calls += 'c'; });
    });
    for (const std::string_view expected : {"ab", "abc", "abc"}) {
        trigger.OnAnimationEvent({"AnimCallBack", "Start"});
        EXPECT_EQ(calls, expected);
    }
    EXPECT_THAT(Logged(), testing::HasSubstr("动画回调:Start"));
}

TEST_F(AnimatorTriggers, AskForAKindOfPeopleAnimationOnlyWhenItChanges) {
    const Ref<GameObject> robber = LoadObjects("- {template: people/Robber}");
    const Ref<Animator> animator = robber->GetComponent<Animator>();
    Animator_Trigger_People& trigger = *robber->AddComponent<Animator_Trigger_People>();
    trigger.m_animator = animator;
    trigger.PlayAnim(EPeopleAnimType::Fall);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Fall");
    // Moves the animator on without the trigger's knowledge. Its last kind is still Fall, so
    // asking for Fall again does nothing and GetUp stays.
    animator->SetTrigger("GetUp");
    RunFrames();
    trigger.PlayAnim(EPeopleAnimType::Fall);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "GetUp");

    trigger.SetAnimatorEnable(false);
    EXPECT_FALSE(trigger.GetAnimatorEnable());
    // Without an animator the request is still remembered, and the enabled state reads false.
    trigger.m_animator = nullptr;
    trigger.PlayAnim(EPeopleAnimType::Move);
    EXPECT_EQ(trigger.m_lastAnimType, EPeopleAnimType::Move);
    EXPECT_FALSE(trigger.GetAnimatorEnable());
}

} // namespace
} // namespace game
