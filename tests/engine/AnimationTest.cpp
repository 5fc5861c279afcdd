/*
 * Drives animators, animation players and tweens frame by frame on small objects built from YAML,
 * and checks the transforms, colours and events that come out. Clips and controllers are parsed
 * from text by the fixture, which owns them for the length of the test. A recorder component on
 * the animated object collects events in a static list, so tests can read it after the object is
 * gone. Expected values rest on a step of 1/60 second per frame, so 15 frames make a quarter of a
 * second.
 */
#include "engine/animation/Animation.h"

#include "bake/Yaml.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Joins name and argument without a separator, so the event "Done Show" is heard as "DoneShow".
// "Die" destroys the owner, and this component with it, from inside the callback; the list is
// static and survives that.
struct EventRecorder : Component, AnimationEventReceiver {
    void OnAnimationEvent(const AnimationEvent& event) override {
        heard.push_back(event.name + event.argument);
        if (event.name == "Die")
            DestroyNow(Owner());
    }

    static inline std::vector<std::string> heard;
};

class Animating : public support::EngineTest {
protected:
    // The asset is stored before it is read, so the fixture owns it even when Read throws. The
    // returned reference stays good as the vector grows, because the vector moves only the
    // pointers. The file name given to the parser is the one that error messages cite.
    template <class T>
    Ref<T> Make(const std::string& yaml) {
        m_assets.push_back(std::make_unique<T>());
        m_assets.back()->Read(bake::ParseYaml(yaml, "clip.yaml"));
        return static_cast<T&>(*m_assets.back());
    }

    Ref<Animator> Animate(const std::string& controller) {
        const Ref<Animator> animator = m_doll->AddComponent<Animator>();
        animator->SetController(Make<AnimatorController>(controller));
        m_doll->AddComponent<EventRecorder>();
        return animator;
    }

    Ref<GameObject> m_doll = LoadObjects("[{name: Doll, children: [{name: Arm, position: [0, 5, 0]}, {name: Leg}]}]");
    Ref<Transform> m_arm = m_doll->GetTransform().Find("Arm");
    Ref<Transform> m_leg = m_doll->GetTransform().Find("Leg");
    std::vector<std::unique_ptr<Asset>> m_assets;
};

TEST_F(Animating, KeysAreEasedOrSmoothAndNeverOvershootUnasked) {
    // An ease is written on the key it leads to: OutQuad halfway from 0 to 8 gives 8 * (1 - 0.5 *
    // 0.5) = 6, and Step holds 0 until its key is reached. Before the first key the first value
    // holds. Without an ease the curve is smooth, yet it stays straight through evenly rising keys
    // and flat between two equal ones, where a plain spline could rise above 9.
    const struct {
        const char* keys;
        float time, value;
    } cases[] = {
        {"7", 3, 7},
        {"{1: 2, 2: 4}", 0, 2},
        {"{0: 0, 2 Linear: 8}", 0.5f, 2},
        {"{0: 0, 1 OutQuad: 8}", 0.5f, 6},
        {"{0: 0, 1 Step: 8}", 0.99f, 0},
        {"{0: 0, 1: 1, 2: 2, 3: 3}", 1.25f, 1.25f},
        {"{0: 0, 0.1: 9, 2: 9}", 0.5f, 9},
    };
    for (const auto& [keys, time, value] : cases) {
        const auto clip = Make<AnimationClip>(std::string("tracks: {scale.y: ") + keys + "}");
        // The track animates y alone, so x must come back as the -1 that was passed in.
        const Vec4 sampled = clip->Tracks().at(0).At(time, Vec4(-1));
        EXPECT_NEAR(sampled.y, value, 1e-4) << keys;
        EXPECT_EQ(sampled.x, -1) << keys;
    }
}

TEST_F(Animating, ReachesRectanglesColoursAlphasAndCameras) {
    const Ref<GameObject> root = LoadObjects(R"(
      - children:
          - {name: Panel, RectTransform: {anchor: top}, CanvasGroup: {}, Image: {color: black}}
          - {name: Icon, Image: {color: FF0000}}
          - {name: Model, MeshRenderer: {}, Camera: {}})");
    const auto clip = Make<AnimationClip>(R"(
      tracks:
        Panel.position: {0: [0, 0], 2 Linear: [20, 40]}
        Panel.size: {0: [0, 0], 2 Linear: [200, 100]}
        Panel.alpha: {0: 0, 2 Linear: 0.5}
        Panel.color: {0: black, 2 Linear: 00FF00}
        Icon.alpha: {0: 1, 2 Linear: 0}
        Icon.fill: {0: 0, 2 Linear: 1}
        Model.color: {0: FF0000, 2 Linear: 0000FF}
        Model.alpha: 0.25
        Model.fieldOfView: {0: 20, 2 Linear: 60})");
    const Ref<Animation> player = root->AddComponent<Animation>();
    player->SetClip(clip);
    player->Play();
    // Sets the time by hand and samples, so no frame has to pass. Second 1 is the middle of the
    // two-second tracks, which makes each linear result the mean of its two keys.
    player->State()->time = 1;
    player->Sample();

    const auto part = [&](const char* name) { return root->GetTransform().Find(name); };
    EXPECT_EQ(part("Panel")->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(part("Panel")->GetComponent<RectTransform>()->Size(), Vec2(100, 50));
    // Alpha goes to the CanvasGroup where there is one, so the Panel's image keeps an alpha of 1.
    // Icon has no group, and its alpha lands in the image's colour.
    EXPECT_EQ(part("Panel")->GetComponent<CanvasGroup>()->Alpha(), .25f);
    EXPECT_EQ(part("Panel")->GetComponent<Image>()->GetColor(), (Color{0, .5f, 0, 1}));
    EXPECT_EQ(part("Icon")->GetComponent<Image>()->GetColor(), (Color{1, 0, 0, .5f}));
    EXPECT_EQ(part("Icon")->GetComponent<Image>()->FillAmount(), .5f);
    EXPECT_EQ(part("Model")->GetComponent<Renderer>()->GetColor(), (Color{.5f, 0, .5f, .25f}));
    EXPECT_EQ(part("Model")->GetComponent<Camera>()->FieldOfView(), 40);

    EXPECT_NO_THROW(clip->CheckAgainst(*root));
    // Model has a renderer and a camera but no image to fill. The clip itself parses; only the
    // check against real objects can find this.
    EXPECT_THROW(Make<AnimationClip>("tracks: {Model.fill: 1}")->CheckAgainst(*root), ContentError);
}

TEST_F(Animating, MistakesNameTheirLine) {
    for (const char* state : {"tracks: {wobble: 1}", "tracks: {scale: {1: 0, 0.5: 1}}", "tracks: {scale: {1 Fast: 0}}",
                              "tracks: {scale: {}}", "events: {2: Late}", "next: Nowhere", "speed: 2"}) {
        // The line break after "states:" puts the mistake on the second line, which the message
        // must name.
        EXPECT_THAT([&] { Make<AnimatorController>(std::string("states:\n  A: {") + state + "}"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("clip.yaml:2")))
            << state;
    }
}

TEST_F(Animating, ATriggerPlaysItsStateToTheEndAndThenLetsGo) {
    const auto animator = Animate(R"(states:
      Show: {trigger: Anim1, tracks: {Arm.offset.x: {0: 0, 0.5: 2}, Leg.active: {0: false, 0.25: true}},
             events: {0: Begin, end: Done Show}}
      Hide: {trigger: Anim2, events: {end: Hidden}})");
    // A trigger that is reset before the next frame leaves no trace: "Hidden" is not heard later.
    animator->SetTrigger("Anim2");
    animator->ResetTrigger("Anim2");
    animator->SetTrigger("Anim1");
    // Ten frames are about 0.17 seconds, short of the key at 0.25 that switches the leg on.
    RunFrames(10);
    EXPECT_FALSE(m_leg->Owner().ActiveSelf());

    RunSeconds(1);
    EXPECT_TRUE(m_leg->Owner().ActiveSelf());
    // An offset track adds to the authored position, so 2 joins the arm's own y of 5.
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(2, 5, 0));
    EXPECT_THAT(EventRecorder::heard, ElementsAre("Begin", "DoneShow"));

    // Once the state has ended the animator must stop writing to the arm, or this position would
    // be overwritten in the next frame.
    m_arm->SetLocalPosition(Vec3(9));
    RunFrames();
    EXPECT_EQ(m_arm->LocalPosition(), Vec3(9));
}

TEST_F(Animating, DisablingFreezesAndSwitchingOffRestarts) {
    const auto animator = Animate(R"({start: A, states: {
      A: {next: B, tracks: {Leg.position.x: {0: 0, 1 Linear: 60}}},
      B: {loop: true, length: 0.5, events: {0.25: Lap}}}})");
    RunFrames(10);
    animator->SetEnabled(false);
    RunFrames(10);
    animator->SetEnabled(true);
    RunFrames(5);
    // Only the 10 and 5 enabled frames count: 15/60 second at 60 units a second is 15. Had time
    // run on while disabled, it would be 25.
    EXPECT_NEAR(m_leg->LocalPosition().x, 15, 0.01);

    // Brings the total to 2 seconds. A takes the first, then B loops every half second and passes
    // its event at 1.25 and 1.75.
    RunSeconds(1.75);
    EXPECT_THAT(EventRecorder::heard, ElementsAre("Lap", "Lap"));
    m_doll->SetActive(false);
    m_doll->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "A");
}

TEST_F(Animating, AnInterruptedFadeDoesNotJump) {
    const auto animator = Animate(R"({fade: 0.5, states: {
      Up: {trigger: Up, tracks: {Arm.rotation: [170, 0, 0]}}, Down: {trigger: Down, tracks: {Arm.rotation: 0}}}})");
    for (const char* trigger : {"Up", "Down", "Up", "Up", "Up"}) {
        animator->SetTrigger(trigger);
        // A fade takes 30 frames, so 20 or 8 frames always cut it short. The repeated "Up" also
        // interrupts a fade into the same state.
        for (int frame = 0; frame < (trigger[0] == 'D' ? 8 : 20); ++frame) {
            const Vec3 before = m_arm->Up();
            RunFrames();
            // An even turn of 170 degrees over 30 frames is about 5.7 a frame, so 8 leaves some
            // room but catches a jump.
            ASSERT_LT(AngleBetween(before, m_arm->Up()), 8);
        }
    }
    RunSeconds(0.5);
    EXPECT_NEAR(AngleBetween(kUp, m_arm->Up()), 170, 0.1);
}

TEST_F(Animating, ALayerCoversTheOneBelowByItsWeight) {
    const auto animator = Animate(R"({start: A, states: {A: {tracks: {Arm.scale: 2, Leg.scale: 2}}},
      layers: [{start: B, states: {B: {tracks: {Leg.scale: 6}}}}]})");
    // The upper layer is blended over the lower: at weight 0.25 the leg gets 2 + 0.25 * (6 - 2) =
    // 3. The arm has no track in the upper layer and keeps 2 throughout.
    for (const auto& [weight, scale] : {std::pair{1.f, 6.f}, {0.25f, 3.f}, {0.f, 2.f}}) {
        animator->SetLayerWeight(1, weight);
        RunFrames(3);
        EXPECT_FLOAT_EQ(m_leg->LocalScale().x, scale);
        EXPECT_FLOAT_EQ(m_arm->LocalScale().x, 2);
    }
}

TEST_F(Animating, AWalkCycleKeepsAFootPlantedAtAnySpeed) {
    Animate(R"({start: Walk, states: {Stand: {tracks: {Leg.position: [3, 0, 0]}},
      Walk: {stride: 100, standing: Stand, tracks: {Leg.position: {0: 0, 1 Linear: [0, 0, -100]}}}}})");
    RunFrames();
    // The cycle advances by distance, not time: after 6.4 units of a 100 unit stride the leg is
    // 6.4 behind the body, back at the world's origin. Both speeds must give the same result.
    for (const float step : {0.02f, 0.3f}) {
        for (int frame = 0; frame < 20; ++frame) {
            m_doll->GetTransform().SetPosition(m_doll->GetTransform().Position() + kForward * step);
            RunFrames();
        }
        EXPECT_NEAR(glm::length(m_leg->Position()), 0, 1e-3);
    }
    // With no movement the walk gives way to its standing state, fully so within half a second.
    RunSeconds(0.5);
    EXPECT_EQ(m_leg->LocalPosition(), Vec3(3, 0, 0));
}

TEST_F(Animating, SurvivesMissingObjectsAndAnEventThatDestroysIt) {
    Animate(
        "{start: A, states: {A: {tracks: {Tail.scale: 2, Arm.scale: {0: 1, 1: 2}}, events: {0.5: Die, 0.501: Late}}}}");
    RunFrames(5);
    // Removes a target while its track is still running, which the following frames must bear.
    DestroyNow(m_arm->Owner());
    RunSeconds(1);
    // "Late" is due a thousandth of a second after "Die", but nothing more may be delivered once
    // the object is gone.
    EXPECT_THAT(EventRecorder::heard, ElementsAre("Die"));
    EXPECT_THAT(Logged(), HasSubstr("Tail"));
    // The absent Tail is reported once, not in each frame.
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(Animating, AClipPlaysBackwardPausesAndIsSampled) {
    const auto animation = m_doll->AddComponent<Animation>();
    animation->AddClip(Make<AnimationClip>("tracks: {Leg.position.x: {0: 10, 1 Linear: 70}}"), "Slide");
    AnimationState& state = *animation->State("Slide");
    // Playing backward has to start from the end. Twenty frames lead from second 1 to 2/3, where
    // the track is at 10 + 60 * 2/3 = 50.
    state.time = state.Length();
    state.speed = -1;
    animation->Play("Slide");
    RunFrames(20);

    // Saved here and put back before the next Play, so the test does not rely on the time that
    // Stop leaves behind.
    const float pausedAt = state.time;
    animation->Stop("Slide");
    RunFrames(20);
    EXPECT_NEAR(m_leg->LocalPosition().x, 50, 0.01);

    state.time = pausedAt;
    animation->Play("Slide");
    // Forty frames are left to the start of the clip; two more make sure that it has ended.
    RunFrames(42);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(m_leg->LocalPosition().x, 10);

    state.time = 0.5f;
    animation->Play("Slide");
    animation->Sample();
    EXPECT_FLOAT_EQ(m_leg->LocalPosition().x, 40);
    EXPECT_FALSE(animation->Play("Missing"));
}

TEST_F(Animating, AMixedClipMovesOnlyItsPartAndOutlastsTheLayerBelow) {
    const auto animation = m_doll->AddComponent<Animation>();
    // The YAML anchor gives arm and leg the same scale within a clip, so any difference between
    // them comes from the mixing.
    for (const auto& [name, scale] : {std::pair{"Wave", "5"}, {"Rest", "2"}, {"Run", "4"}})
        animation->AddClip(Make<AnimationClip>(std::string("{loop: true, length: 1, tracks: {Arm.scale: &s ") + scale +
                                               ", Leg.scale: *s}}"),
                           name);
    // On a layer of its own, Wave is not stopped when Rest plays; the mixing transform limits it
    // to the arm.
    animation->State("Wave")->layer = 1;
    animation->State("Wave")->AddMixingTransform(m_arm);
    animation->Play("Wave");
    animation->Play("Rest");
    RunFrames();
    EXPECT_EQ(m_arm->LocalScale().x, 5);

    animation->CrossFade("Run", 1);
    RunSeconds(0.5);
    // Halfway through the fade the leg is between Rest's 2 and Run's 4. Rest already counts as not
    // playing, although it still contributes.
    EXPECT_NEAR(m_leg->LocalScale().x, 3, 0.01);
    EXPECT_FALSE(animation->IsPlaying("Rest"));
    EXPECT_TRUE(animation->IsPlaying("Wave"));
    animation->Play("Run", EPlayMode::StopAll);
    EXPECT_FALSE(animation->IsPlaying("Wave"));
}

TEST_F(Animating, ATweenCompletesOnceUnlessItIsKilledOrOrphaned) {
    std::array<float, 3> values{};
    int completed = 0;
    const auto start = [&](Ref<Object> owner, int i) {
        // Goes from 0 to 8 in one second. Halfway, the default ease is at 6 and the linear one at
        // 4, which are the values where the orphaned and the killed tween must stay.
        return Tween::To(owner, 0, 8, 1, [&values, i](float value) { values[i] = value; }).OnComplete([&] {
            ++completed;
        });
    };
    start(m_doll, 0);
    start(m_arm, 1);
    Tween killed = start(m_doll, 2).SetEase(EEase::Linear);
    RunSeconds(0.5);
    killed.Kill();
    DestroyNow(m_arm->Owner());
    RunSeconds(2);
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.01f), {8.f, 6.f, 4.f}));
    EXPECT_EQ(completed, 1);
}

TEST_F(Animating, AnAuthoredTweenHoldsItsStartThroughTheDelayOfEachRestart) {
    const auto tip =
        LoadObjects("[{name: Tip, TweenAnimation: {track: scale, from: 3, to: 0.5, delay: 1, event: Gone}}]");
    tip->AddComponent<EventRecorder>();
    const auto tween = tip->GetComponent<TweenAnimation>();
    tween->OnComplete().Add([] { EventRecorder::heard.push_back("complete"); });
    // The two waits add up to 1.8 seconds, more than the delay of 1, so the scale is still 3 only
    // if Restart begins the delay anew.
    for (int restart = 0; restart < 2; ++restart) {
        tween->Restart();
        RunSeconds(0.9);
        EXPECT_EQ(tip->GetTransform().LocalScale(), Vec3(3));
    }
    RunSeconds(1);
    EXPECT_EQ(tip->GetTransform().LocalScale(), Vec3(0.5));
    // The first run was cut off in its delay and announces nothing. The second sends its event
    // before it calls the completion handlers.
    EXPECT_THAT(EventRecorder::heard, ElementsAre("Gone", "complete"));
}

} // namespace
