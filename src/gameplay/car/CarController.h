#pragma once

#include "framework/IInitSelf.h"
#include "gameplay/car/CarStateData.h"

namespace game {

/// Makes the getaway car and drives it: fast with the whole crew aboard, slowly without, not at all behind loot.
class CarController final : public Component, public IInitSelf {
public:
    /// Throws when no car can be made or the route is too short.
    void InitSelf() override;
    void Tick() { m_stateMgr.Update(); }

    /// Rebuilds the model, so that a car just chosen in the shop is the one that drives.
    void PreparingData();
    /// Reads the driving speeds anew. They apply from the next change of speed.
    void SetDebugData();
    /// Forgets the obstacles that have been lifted or never can be, and tells whether any is left.
    bool IsTriggerObstracle();
    void EnterRecyclePeopleState() { m_enterRecyclePeopleState = true; }
    void StartFever();
    void EndFever();

    CarStateData m_stateData;
    bool m_enterRecyclePeopleState = false;
    Ref<Transform> m_carObjParent;
    Ref<CarObj> m_carObj;

private:
    void CreateCar();

    StateMgrBase m_stateMgr{&m_stateData};

    AUTHORED_FIELDS(CarController, Component, m_carObjParent)
};

} // namespace game
