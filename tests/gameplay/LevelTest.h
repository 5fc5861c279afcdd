#pragma once

#include "gameplay/bigloot/BigBooty.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/robber/PeopleObj.h"
#include "player/GameSaver.h"
#include "support/GameTest.h"

#include <deque>

namespace game {

/// Kinds of loot by their weight.
inline constexpr EBootyId kDuck = EBootyId::鸭子;      // 1
inline constexpr EBootyId kDustbin = EBootyId::垃圾桶; // 2
inline constexpr EBootyId kBench = EBootyId::长椅;     // 4

/// An empty level on a straight road from the origin toward -X, with a car that stands still unless `m_row` is given
/// speeds. Its loot file is that of level 1020100, which lists the index ids 1, 2 and 3 among others.
class LevelTest : public support::GameTest {
protected:
    static constexpr float kRouteLength = 40;

    LevelTest();

    /// These three furnish the level, before it is opened. `yaml` is one object, to go under the named holder.
    BootyStruct& Put(EBootyId kind, Vec3 position, int indexId = 0);
    BigBooty& PutSlide(Vec3 position);
    GameObject& PutObject(const std::string& holder, const std::string& yaml);

    void Open();
    /// Opens the level and runs it until play has begun.
    void Play();

    /// Launches a robber of that strength who is none of the crew.
    Ref<PeopleObj> Launch(int strength, Vec3 target);
    [[nodiscard]] bool RunUntilLifted(BootyStruct& booty) {
        return RunUntil([&] { return !booty.IsInPlace(); });
    }
    [[nodiscard]] static bool RunUntilAllAreHome() {
        return RunUntil([] { return Hub().m_fireController->PeopleIsFull(); });
    }

    static ObjPlayer& Player() { return GameSaver::Instance().Recoder; }
    static double Gold() { return Player().m_bag.GetItemCount(EItemId::Gold); }
    static double RewardOf(EBootyId kind);
    static Vec3 Where(const Component& component) { return component.GetTransform().Position(); }
    static EGamePhaseState Phase() { return Hub().m_phaseController.CurrentPhase(); }
    Transform& Holder(const std::string& name) const { return *m_controllers->GetTransform().Find(name); }

    LEVEL_DATA m_row;
    ObjLevel* m_level = nullptr;
    Ref<GameObject> m_controllers;

private:
    std::deque<ROBBER_DATA> m_kinds;
};

} // namespace game
