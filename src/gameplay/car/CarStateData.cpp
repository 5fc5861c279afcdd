/*
 * Moves the car along the route points, one stretch at a time. The driving states call
 * UpdatePreFrame_Run at each update; it steps toward the end of the stretch, then begins the next
 * one or, near the end of the route, asks for the RecyclePeople phase. The last point is kept for
 * the drive off the screen, which InitOutOfScreenData prepares and UpdatePreFrame_OutOfScreen
 * carries out.
 */
#include "gameplay/car/CarStateData.h"

#include "foundation/logging/Debugger.h"
#include "framework/animation/Animator_Trigger_v1.h"
#include "gameplay/camera/CameraRoot.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/car/RoadPoint.h"
#include "gameplay/level/GameController.h"
#include "player/ObjLevel.h"
#include "ui/hud/UIFireController.h"

namespace game {

namespace {

const std::vector<Ref<RoadPoint>>& Route() {
    return Hub().m_sceneController->m_roadPointController->m_roadPoints;
}

Vec3 PlaceOf(const Ref<RoadPoint>& point) {
    return point->GetTransform().Position();
}

void AnnounceTurn(ERoadPointType turn) {
    // The first stretch begins before the hub has found the rig, and there is no view to turn yet.
    const Ref<CameraRoot> rig = Hub().m_cameraRoot;
    if (!rig || turn == ERoadPointType::Line)
        return;
    rig->m_animator->PlayAnim(turn == ERoadPointType::TurnLeft ? "TurnLeft" : "TurnRight");
    if (turn == ERoadPointType::TurnLeft)
        Hub().m_uiFireController->TurnLeft();
}

/// Without a loot file nothing can be collected, and waiting would be for ever.
bool TutorialIsUnfinished() {
    return Hub().m_runtimeLevelData->m_levelDatas && !Hub().m_levelData->HasMetThreshold();
}

} // namespace

void CarStateData::ChangeIndex(size_t index) {
    Debugger::Log("改变路径点:{0}->{1}", m_index, index);
    m_index = index;
    // Both lookups throw std::out_of_range when the point is absent, so index + 1 must be on the
    // route too.
    m_currentStartPoint = Route().at(index);
    m_currentEndPoint = Route().at(index + 1);
    m_distance = glm::distance(PlaceOf(m_currentStartPoint), PlaceOf(m_currentEndPoint));
    AnnounceTurn(m_currentStartPoint->m_roadType);
}

void CarStateData::ChangeSpeed(float speed) {
    Debugger::Log("车辆改变速度:{0}->{1}", m_moveSpeed, speed);
    m_moveSpeed = speed;
}

void CarStateData::UpdatePreFrame_Run() {
    // In the first level the car stands still until the threshold is met, then drives at the
    // off-screen speed, whatever speed its state had chosen.
    if (Hub().IsFirstLevel()) {
        if (TutorialIsUnfinished())
            return;
        ChangeSpeed(m_outOfScreenMoveSpeed);
    }
    const bool arrived = DriveTo(PlaceOf(m_currentEndPoint));
    // Being farther from the start than the stretch is long also ends it: 10.2 on a stretch of 10
    // counts, even if the end point itself was missed.
    const bool overshot = glm::distance(m_carObj->GetTransform().Position(), PlaceOf(m_currentStartPoint)) > m_distance;
    if (!arrived && !overshot)
        return;

    // With 6 points, indexes 0 to 2 advance, and index 3 gives 6 < 6, which is false. The drive
    // then ends at point 4, and point 5 is left for leaving the screen.
    if (m_index + 3 < Route().size()) {
        ChangeIndex(m_index + 1);
    } else {
        Hub().Phase().SetGamePhase(EGamePhaseState::RecyclePeople);
        Debugger::Log("结束开车");
    }
}

void CarStateData::InitOutOfScreenData() {
    m_finishOutOfScreen = false;
    m_outOfScreen_EndPosition = PlaceOf(Route().back());
}

void CarStateData::UpdatePreFrame_OutOfScreen() {
    if (!m_finishOutOfScreen && m_carObj)
        m_finishOutOfScreen = DriveTo(m_outOfScreen_EndPosition);
}

bool CarStateData::DriveTo(Vec3 target) {
    constexpr float kArrivalDistance = 0.01f;
    Transform& car = m_carObj->GetTransform();
    car.LookAt(target);
    car.SetPosition(MoveTowards(car.Position(), target, m_moveSpeed * Time::kFixedDelta));
    return glm::distance(car.Position(), target) <= kArrivalDistance;
}

} // namespace game
