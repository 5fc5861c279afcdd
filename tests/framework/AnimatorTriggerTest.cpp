#include "framework/animation/Animator_Trigger.h"
#include "framework/animation/Animator_Trigger_v1.h"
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
    Animator_Trigger_v1& trigger = *GameObject::Create("Camera")->AddComponent<Animator_Trigger_v1>();
    std::string calls;
    trigger.PlayAnim("Start", [&] { calls += 'a'; });
    trigger.PlayAnim("End", [&] { calls += 'x'; });
    trigger.PlayAnim("Start", [&] {
        calls += 'b';
        trigger.PlayAnim("Start", [&] { calls += 'c'; });
    });
    for (const std::string_view expected : {"ab", "abc", "abc"}) {
        trigger.OnAnimationEvent({"AnimCallBack", "Start"});
        EXPECT_EQ(calls, expected);
    }
}

} // namespace
} // namespace game
