/*
 * Runs small worlds of game objects and checks their life cycle, references, copies, poses,
 * routines, frame timing and events. Most tests build objects in code or from YAML, advance
 * frames, and compare the notes that a probe component leaves in one shared list. Since that list
 * outlives a single expectation, TakeSteps empties it whenever it is read, and tests also call it
 * to drop notes they don't care about. Failures inside steps, routines and answers are expected in
 * the log, not as exceptions reaching the test.
 */
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/HostMessages.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

// The exchange leaves an empty list behind, so the next call returns only what was noted in
// between.
std::vector<std::string> TakeSteps() {
    return std::exchange(Steps(), {});
}

class Probe : public Component {
public:
    // Naming the friend here proves that references between loaded objects are already filled in
    // when creation runs.
    void CreationStep() override { Note(m_friend ? "create, knows " + m_friend->Name() : "create"); }
    void EnableStep() override { Note("enable"); }
    void FirstFrameStep() override { Note("first"); }
    void FixedStep() override { Note("fixed"); }
    void FrameStep() override {
        // Noted before the throw, so the step shows up in the list even when it fails.
        Note("frame");
        if (m_throws)
            throw std::runtime_error("boom");
    }
    void LateStep() override { Note("late"); }
    void DisableStep() override { Note("disable"); }
    void DestructionStep() override { Note("destroy"); }
    void Note(const std::string& step) const { Steps().push_back(Name() + " " + step); }

    Ref<Probe> m_friend;
    std::vector<Ref<Transform>> m_places;
    bool m_throws = false;

    // Loaded text sets these fields under their names without the m_, as in friend, places and
    // throws.
    AUTHORED_FIELDS(Probe, Component, m_friend, m_places, m_throws)
};

class Objects : public support::EngineTest {
protected:
    Objects() { RegisterComponents<Probe>(); }

    static Ref<Probe> NewProbe(const std::string& name) { return GameObject::Create(name)->AddComponent<Probe>(); }
};

TEST_F(Objects, StepsRunInFrameOrderAndAnExceptionStopsNothing) {
    const Ref<GameObject> a = LoadObjects("[{name: a, Probe: {friend: b, throws: true}}, {name: b, Probe: {}}]");
    EXPECT_THAT(TakeSteps(), ElementsAre("a create, knows b", "b create", "a enable", "b enable"));

    // The destruction waits for the end of the frame: a still takes part in every step and only
    // then is disabled and destroyed.
    Destroy(a);
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("a first", "b first", "a fixed", "b fixed", "a frame", "b frame", "a late",
                                         "b late", "a disable", "a destroy"));
    EXPECT_THAT(Logged(), HasSubstr("boom"));
}

TEST_F(Objects, AnInactiveObjectIsNeitherCreatedNorFound) {
    const Ref<GameObject> root = LoadObjects("[{name: root, active: false, children: [{name: a, Probe: {}}]}]");
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre());
    EXPECT_FALSE(FindObjectOfType<Probe>());

    // Creation happens once, on the first activation; switching off and on again adds only a
    // disable and an enable.
    root->SetActive(true);
    EXPECT_TRUE(FindObjectOfType<Probe>());
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a enable", "a disable", "a enable"));
}

TEST_F(Objects, AStaleReferenceIsFalseEvenWhenItsPlaceIsReused) {
    const Ref<Probe> probe = NewProbe("a");
    const Ref<GameObject> object = probe->Owner();
    Destroy(probe, 0.5f);
    // After 0.4 of the 0.5 seconds the component must still exist; the next 0.1 completes the
    // delay.
    RunSeconds(0.4);
    EXPECT_TRUE(probe);
    RunSeconds(0.1);
    EXPECT_FALSE(object->GetComponent<Probe>());

    DestroyNow(object);
    // A new probe made right after the destruction may take over the freed place, and the old
    // references must not come alive through it.
    NewProbe("b");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(object);
    EXPECT_THROW(probe->Name(), MissingReference);
}

TEST_F(Objects, ACopyPointsIntoItselfAndStillOutside) {
    const Ref<GameObject> original = LoadObjects(R"(
        - {name: a, Probe: {friend: inner, places: [inner, outer]}, children: [{name: inner, Probe: {friend: a}}]}
        - {name: outer})");
    // References to objects within the copied tree are redirected to their copies, while outer
    // lies outside it and stays the original.
    const Ref<Probe> copy = Instantiate(original->GetComponent<Probe>());
    EXPECT_EQ(copy->m_friend->GetTransform().Parent(), &copy->GetTransform());
    EXPECT_EQ(copy->m_friend->m_friend, copy);
    EXPECT_THAT(copy->m_places,
                ElementsAre(copy->GetTransform().Find("inner"), Ref(GameObject::Find("outer")->GetTransform())));
}

TEST_F(Objects, PosesFollowTheAxesAndSurviveANewParent) {
    const Ref<GameObject> parent =
        LoadObjects("[{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{position: [0, 0, 1]}]}]");
    Transform& child = parent->GetTransform().Child(0);
    // Scale 2 makes the child's offset (0, 0, 2), the quarter turn about y makes it (2, 0, 0), and
    // the parent's position adds 1 to x.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.LocalScale(), Vec3(2)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({36, 244, 10})), Vec3(36, 244, 10)), 1e-3f);
    EXPECT_THROW(child.SetParent(child), std::logic_error);
}

Routine NeverWaits(Ref<Probe> probe) {
    probe->Note("inner");
    co_return;
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("from within");
}

Routine Story(Ref<Probe> probe) {
    // The awaited routine ends without waiting, so control comes straight back and both notes are
    // made within StartRoutine.
    co_await NeverWaits(probe);
    probe->Note("started");
    co_await EndOfFrame{};
    probe->Note("end of frame");
    co_await Seconds{0.5};
    probe->Note("half a second");
    co_await Throws();
    probe->Note("unreachable");
}

TEST_F(Objects, ARoutineRunsToItsFirstWaitAndDiesWithItsComponent) {
    const Ref<Probe> probe = NewProbe("a");
    const Ref<Probe> doomed = NewProbe("b");
    // Its frame steps would clutter the notes, but a disabled component goes on running its
    // routines.
    probe->SetEnabled(false);
    const RoutineHandle dying = doomed->StartRoutine(Story(doomed));
    DestroyNow(doomed);
    EXPECT_FALSE(dying.IsRunning());
    TakeSteps();

    const RoutineHandle story = probe->StartRoutine(Story(probe));
    EXPECT_THAT(TakeSteps(), ElementsAre("a inner", "a started"));
    // The half second only starts at the end of the first of these frames, so it isn't over after
    // 30; two more cover its rest and the NextFrame before the throw.
    RunFrames(30);
    EXPECT_THAT(TakeSteps(), ElementsAre("a end of frame"));
    RunFrames(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("a half a second"));
    EXPECT_FALSE(story.IsRunning());
    EXPECT_THAT(Logged(), HasSubstr("from within"));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(Objects, WorkThatThrowsAnythingIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> probe = NewProbe("a");
    TakeSteps();
    AnswerNextFrame([] { throw std::runtime_error("no answer"); });
    // An int has no std::exception to catch it by, yet it must be logged like the others.
    AnswerNextFrame([] { throw 42; });
    AnswerNextFrame([&] { probe->Note("answered"); });
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("a answered", "a first", "a fixed", "a frame", "a late"));
    EXPECT_THAT(Logged(), HasSubstr("no answer"));
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(Objects, FramesNearTheFixedStepGetExactlyOneStep) {
    // Frame times wander between 0.97 and 1.04 of a sixtieth of a second. Merely adding them up
    // would now and then give a frame no step or two.
    for (int frame = 0; frame < 600; ++frame)
        ASSERT_EQ(Time::BeginFrame(Random::Range(0.97f, 1.04f) / 60), 1) << frame;
    EXPECT_EQ(Time::BeginFrame(1.0 / 30), 2);
    // A minute's pause would be worth 3600 steps, so the number is capped.
    EXPECT_LE(Time::BeginFrame(60), 6);
    Time::SetScale(0);
    EXPECT_EQ(Time::BeginFrame(1.0 / 60), 0);
}

TEST_F(Objects, HandlersCompareEqualAndOutliveTheirObjectsHarmlessly) {
    const Ref<Probe> a = NewProbe("a");
    const Ref<Probe> b = NewProbe("b");
    using Action = Handler<void()>;
    EXPECT_EQ(Action(a.Get(), &Probe::LateStep), Action(a.Get(), &Probe::LateStep));
    EXPECT_NE(Action(a.Get(), &Probe::LateStep), Action(b.Get(), &Probe::LateStep));
    EXPECT_NE(Action(a.Get(), &Probe::LateStep), Action(a.Get(), &Probe::FixedStep));

    Event<> event;
    // During the first raise this removes b's handler, which is still called in that round but not
    // in the second. The handler of the destroyed a is passed over both times.
    event.Add([&] { event.Remove(b.Get(), &Probe::LateStep); });
    event.Add(a.Get(), &Probe::LateStep);
    event.Add(b.Get(), &Probe::LateStep);
    DestroyNow(a);
    TakeSteps();
    event.Raise();
    event.Raise();
    EXPECT_THAT(TakeSteps(), ElementsAre("b late"));
}

} // namespace
