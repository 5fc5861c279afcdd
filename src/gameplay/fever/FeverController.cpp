/*
 * Switches the game between normal play and fever, and hides the object that sets fever off. Both
 * transitions depend on m_isFever alone: SetFeverState can write it from outside, and the fever
 * state clears it when its time runs out. While fever lasts, Tick drives the countdown and, at set
 * intervals, fires a robber at a point on the current stretch's line. CreateFeverObj picks the
 * piece and creates the object, whose tap later calls SetFeverState.
 */
#include "gameplay/fever/FeverController.h"

#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Tuning.h"
#include "gameplay/car/CarController.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/car/RoadPoint.h"
#include "gameplay/fever/FeverObj.h"
#include "gameplay/launcher/FireController.h"
#include "gameplay/level/GameController.h"
#include "gameplay/loot/BootyController.h"
#include "gameplay/loot/BootyStruct.h"
#include "player/GameSaver.h"

namespace game {

namespace {

using FeverStateBase = State<FeverStateData>;
using FeverState_Normal = FeverStateBase;

class FeverState_Fever final : public FeverStateBase {
public:
    using State::State;

private:
    void EnterStateInherit() override {
        // The state object serves every fever, so the counters are reset on entry.
        m_feverTimeRemain = GameSaver::Instance().Recoder.m_debugData.m_feverDuration;
        m_fireInteval = 0;
        m_fireLength = 0;
        Hub().StartFever();
    }

    void UpdateInherit() override {
        const Ref<RoadPoint> stretch = Hub().m_carController->m_stateData.m_currentStartPoint;
        // Without a current stretch there is no line to aim along, and the countdown waits as
        // well.
        if (!stretch)
            return;
        m_feverTimeRemain -= Time::kFixedDelta;
        if (m_feverTimeRemain <= 0)
            m_stateData.m_isFever = false;
        m_fireInteval += Time::kFixedDelta;
        if (const float interval = Tuning(ETuning::FeverShotInterval); m_fireInteval >= interval) {
            // Subtracting keeps the remainder: with an interval of 0.05 and steps of 0.03, the
            // second step fires and leaves 0.01.
            m_fireInteval -= interval;
            Shoot(stretch->FeverData());
        }
    }

    void ExitStateInherit() override { Hub().EndFever(); }

    void Shoot(const FeverStaticData& line) {
        // The aim advances after the shot, so the first one goes to the line's start.
        Hub().m_fireController->FeverFire(line.AimAfter(m_fireLength, Hub().Car().GetTransform().Position()));
        m_fireLength += Tuning(ETuning::FeverAimStep);
    }

    float m_feverTimeRemain = 0;
    float m_fireInteval = 0; ///< Seconds since the last shot.
    float m_fireLength = 0;  ///< How far the aim has travelled.
};

using FeverCondition_NormalToFever = WhenIs<&FeverStateData::m_isFever, true>;
using FeverCondition_FeverToNormal = WhenIs<&FeverStateData::m_isFever, false>;

} // namespace

void FeverController::InitSelf() {
    VE3Zuduze::DestroyChildren(m_feverParent);
    auto& normal = m_stateMgr.Add<FeverState_Normal>();
    auto& fever = m_stateMgr.Add<FeverState_Fever>();
    normal.To<FeverCondition_NormalToFever>(fever);
    fever.To<FeverCondition_FeverToNormal>(normal);
    m_stateMgr.StartState(normal);
}

void FeverController::CreateFeverObj() {
    const ObjPlayer& player = GameSaver::Instance().Recoder;
    const ObjDebugData& debug = player.m_debugData;
    const BootyController& loot = *Hub().m_bootyController;
    // m_openFever counts only while OpenDebug() holds.
    const bool isSwitchedOff = debug.OpenDebug() && !debug.m_openFever;
    if (!player.m_fever.m_openFeverFunc || isSwitchedOff || !m_feverPrefab || loot.m_bootys.empty())
        return;

    m_carryFeverBootyObj = debug.FeverItemIsFirst() ? loot.m_bootys.front() : loot.Fever_GetRandomBooty();
    if (!m_carryFeverBootyObj)
        return;
    m_carryFeverBootyObj->m_bootyObj->ShowFeverObj();
    m_feverObj = Instantiate(m_feverPrefab, m_feverParent);
    m_feverObj->Init(*m_carryFeverBootyObj);
}

} // namespace game
