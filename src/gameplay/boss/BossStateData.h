#pragma once

#include "framework/statemachine/StateMachine.h"
#include "gameplay/loot/CarryForce.h"

namespace game {

class BigBooty;
class BootyHandlingLocation;
class BootyStruct;
struct JoinBigBootyResult;
struct JoinBootyStructResult;

/// What a boss's states and conditions share. Its load is a piece with a slot on it, or a big loot.
struct BossStateData final : StateDataBase {
    static float GetTransportSpeed();
    Ref<Transform> GetCarryPostTf() const;

    /// These three are on the ground: its seat, the place where it takes hold, and where it stands while carrying.
    Vec3 GetCloseCarPosition() const;
    Vec3 GetCloseBootyPosition() const;
    Vec3 GetCarryPosition() const;
    Vec3 GetLookAtPosition() const;

    bool HasCarryingBooty() const { return (m_bootyStruct && m_bootyHandlingLocation) || m_bigBooty; }
    bool IsCarrying() const { return m_bootyStruct || m_bootyHandlingLocation || m_bigBooty; }
    /// The load has begun its flight into the car.
    bool CanThrow() const;

    void FindBooty(float radius);
    static JoinBigBootyResult JoinToCarry(const CarryForce& boss, Ref<BigBooty> bigBooty);
    static JoinBootyStructResult JoinToCarry(const CarryForce& boss, Ref<BootyStruct> bootyStruct);
    void ClearCarryBooty();

    void SetSpeed(float speed);
    void SetDestination(Vec3 navPosition);

    Ref<BossObj> m_obj;
    Ref<Transform> m_startTf; ///< Its seat beside the car.
    float m_closeCarStopDistance = 0.5f;
    Ref<BootyStruct> m_bootyStruct;
    Ref<BootyHandlingLocation> m_bootyHandlingLocation;
    Ref<BigBooty> m_bigBooty;
    CarryForce m_carryForceData;
    float m_closeBootyStopDistance = 0.5f;
    float m_carryCdTime = 0;     ///< Seconds of rest left after a throw.
    float m_findBootyCdTime = 0; ///< Seconds until the next search.
    bool m_pitchingCarFinish = false;
    bool m_isFollowCar = false;
};

} // namespace game
