#pragma once

#include "foundation/Engine.h"
#include "framework/statemachine/StateMachine.h"

namespace game {

class BootyStruct;
class CarController;
class CarObj;
class RoadPoint;

/// Where the car is on its route, and the steps that move it along.
struct CarStateData final : StateDataBase {
    void StartMove_() { ChangeIndex(0); }
    /// Begins the stretch that starts at route point `index`.
    void ChangeIndex(size_t index);
    void ChangeSpeed(float speed);
    void UpdatePreFrame_Run();
    void InitOutOfScreenData();
    void UpdatePreFrame_OutOfScreen();

    Ref<CarController> m_carController;
    Ref<CarObj> m_carObj;
    bool m_init = false; ///< Set to start the car.
    size_t m_index = 0;
    Ref<RoadPoint> m_currentStartPoint;
    Ref<RoadPoint> m_currentEndPoint;
    float m_distance = 0; ///< The length of the current stretch.
    float m_moveSpeed = 0;
    float m_fullPeopleMoveSpeed = 0;
    float m_noFullPeopleMoveSpeed = 0;
    float m_outOfScreenMoveSpeed = 0;
    std::vector<Ref<BootyStruct>> m_roadBlock; ///< The loose pieces that the front bar has run into.
    bool m_recyclingPeople = false;
    Vec3 m_outOfScreen_EndPosition;
    bool m_finishOutOfScreen = false;

private:
    /// One fixed step toward `target`; true on arrival.
    bool DriveTo(Vec3 target);
};

} // namespace game
