#pragma once

#include "framework/IInitSelf.h"
#include "gameplay/launcher/FireStates.h"
#include "gameplay/launcher/Roster.h"

namespace game {

class PeopleObj;

/// The launcher on the car. It fires the crew at the point that the player holds, and counts them back in.
class FireController final : public Component, public IInitSelf {
public:
    void InitSelf() override;
    /// Hires the crew, when play begins.
    void InitData();
    void Tick() { m_stateMgr.Update(); }

    void ClickFloor(Vec3 point) { m_stateData.SetClickFloor(point); }
    bool CanFire() const;
    void Fire(Vec3 point);
    void NormalFire(Vec3 point);
    /// Fires a robber of the weakest kind who is none of the crew.
    void FeverFire(Vec3 point);
    /// A robber's life has ended, in the car or elsewhere.
    void DestroyPeople(PeopleObj& people);
    /// Nobody is out.
    bool PeopleIsFull() const { return m_currentPeopleCount >= m_maxPeopleCount && m_feverPeopleObjs.empty(); }
    /// What the crew can lift together. Less than `m_totalForce` when the roster is longer than the crew.
    int LiftingForce() const;
    void EnterRecyclePeopleState();
    void StartFever() { m_stateData.StartFever(); }
    void EndFever() { m_stateData.EndFever(); }

    Ref<Transform> m_fireStartTf;
    Ref<Transform> m_peopleParent;
    Ref<PeopleObj> m_peoplePreafb;
    std::vector<Ref<PeopleObj>> m_normalPeopleObjs;
    std::vector<Ref<PeopleObj>> m_feverPeopleObjs;
    Roster m_normalPeopleDatas;
    int m_currentPeopleCount = 0; ///< Of the crew, those in the car.
    int m_maxPeopleCount = 0;
    int m_totalForce = 0;
    const ROBBER_DATA* m_minLevelData = nullptr;
    FireStateData m_stateData;
    float m_fireInteval = 0.1f; ///< Seconds of cooling after a shot.
    bool m_enterRecyclePeopleState = false;

private:
    Ref<PeopleObj> Launch(const std::shared_ptr<PeopleData>& entry, Vec3 point);
    void CrewChanged() { m_stateData.m_canFire = CanFire(); }

    StateMgrBase m_stateMgr{&m_stateData};

    AUTHORED_FIELDS(FireController, Component, m_peopleParent, m_peoplePreafb, m_fireInteval)
};

} // namespace game
