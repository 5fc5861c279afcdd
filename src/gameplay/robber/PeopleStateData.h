#pragma once

#include "framework/statemachine/StateMachine.h"
#include "gameplay/loot/CarryForce.h"
#include "gameplay/robber/PeopleAnimationTools.h"
#include "gameplay/robber/PeopleData.h"

namespace game {

class BigBooty;
class BootyHandlingLocation;
class BootyStruct;
class CarObj;
class FireController;
struct JoinBootyStructResult;

/// What a robber's states and conditions share.
struct PeopleStateData final : StateDataBase {
    /// Joins the nearest piece within `radius`. A robber joins only one piece in its life.
    bool FindBooty(float radius);
    /// The search on landing, which counts toward a perfect series.
    void LieStartFindBooty();
    void LieFinishFindBooty();
    static JoinBootyStructResult JoinBooty(const CarryForce& people, Ref<BootyStruct> bootyStruct);
    static JoinBootyStructResult JoinBooty(const CarryForce& people, Ref<BigBooty> bigBooty);
    /// Gives up its slot.
    void ClearCarryBooty();
    bool IsCarrying() const { return m_bootyStruct && m_bootyHandlingLocation; }

    void SetSpeed(float speed);
    /// Where its slot is, at the robber's own height.
    Vec3 GetNavPosition() const;
    Ref<Transform> GetCarryPostTf() const;

    Ref<FireController> m_fireController;
    Ref<PeopleObj> m_obj;
    Vec3 m_flyStartPosition;
    Vec3 m_flyEndPosition;
    bool m_flyOverTime = false;
    bool m_lieFinish = false; ///< Is back on its feet, and so can be seen by the police.
    bool m_getUpFinish = false;
    bool m_closeOverTime = false;
    bool m_waitOverTime = false;
    Ref<CarObj> m_car;
    bool m_hasCarryBooty = false;
    EPeopleCarryPost m_carryPost = EPeopleCarryPost::Top;
    Ref<BootyStruct> m_bootyStruct;
    Ref<BootyHandlingLocation> m_bootyHandlingLocation;
    bool m_pitchingCarFinish = false;
    bool m_getOnTheCarFinish = false;
    bool m_gohomeOvertime = false;
    float m_moveSpeed = 0;
    bool m_escape = false; ///< Has been told to flee.
    bool m_escapeOvertime = false;
    bool m_collisionFloor = false;
    std::shared_ptr<PeopleData> m_peopleData;
    CarryForce m_carryForceData;
};

} // namespace game
