/*
 * Drags and zooms a camera rig and checks where it comes to rest. The pivot carries the panning
 * and the child Eye the zooming, and both ease over several frames, so the tests run time before
 * they measure.
 */
#include "ui/system/SceneCamera.h"

#include "support/GameTest.h"

namespace game {
namespace {

class SceneCameraRig : public support::GameTest {
protected:
    SceneCameraRig() {
        StartSystems();
        // Eye is 20 units from the pivot: 20 sin 30° = 10 up and 20 cos 30° = 17.3205 back.
        const Ref<GameObject> pivot = LoadObjects(R"(
  - name: Pivot
    SceneCamera: {cameraParent: ., camera: Eye, moveSpeed: 6, moveRangeMax: [100, 8]}
    children: [{name: Eye, position: [0, 10, -17.3205], rotation: [30, 0, 0]}])");
        m_rig = pivot->GetComponent<SceneCamera>();
        m_eye = pivot->GetTransform().Find("Eye");
    }

    /// How far the pivot has gone once it rests after the drag.
    Vec3 Dragged(Vec2 delta) {
        const Vec3 before = m_rig->GetTransform().Position();
        m_rig->OnDragMove(delta);
        RunSeconds(3);
        return m_rig->GetTransform().Position() - before;
    }

    Ref<SceneCamera> m_rig;
    Ref<Transform> m_eye;
};

MATCHER_P(IsAt, point, "") {
    return glm::distance(arg, point) < 0.01f;
}

TEST_F(SceneCameraRig, PansAgainstTheDragWithinItsLimitsOnceInitialised) {
    // Before InitSelf a drag moves nothing.
    EXPECT_THAT(Dragged({50, 0}), IsAt(Vec3(0)));
    m_rig->InitSelf();
    // 20 pixels move 2 units, so 0.1 a pixel, against the drag.
    EXPECT_THAT(Dragged({20, 0}), IsAt(Vec3(-2, 0, 0)));
    EXPECT_THAT(Dragged({500, -500}), IsAt(Vec3(-5, 0, 5)));
    // 50 pixels would be 5 units, but z goes from 5 to 8 and stops there.
    EXPECT_THAT(Dragged({0, -50}), IsAt(Vec3(0, 0, 3)));
    // Panning follows the eye's heading: a vertical drag now moves along x.
    m_eye->SetLocalEulerAngles({30, 90, 0});
    EXPECT_THAT(Dragged({0, -10}), IsAt(Vec3(1, 0, 0)));
    EXPECT_FALSE(m_rig->IsMoving());
}

TEST_F(SceneCameraRig, ZoomsSmoothlyAlongItsLineOfSight) {
    m_rig->InitSelf();
    m_rig->OnTwoMouseMove(20);
    RunFrames();
    // The distance grew from 20 to 22, so both offsets grew by a tenth.
    EXPECT_THAT(m_eye->LocalPosition(), IsAt(Vec3(0, 11, -19.053)));
    EXPECT_TRUE(m_rig->IsMoving());

    m_rig->OnTwoMouseMove(-1000);
    RunSeconds(3);
    // Zooming in stops at distance 10.
    EXPECT_THAT(m_eye->LocalPosition(), IsAt(Vec3(0, 5, -8.66)));
}

} // namespace
} // namespace game
