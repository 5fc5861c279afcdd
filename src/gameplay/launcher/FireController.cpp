/*
 * Launches robbers and keeps count of the crew. InitData builds one entry per member, NormalFire
 * sends out the first entry still at hand, and DestroyPeople takes the robber back and frees its
 * entry. Fever shots use throwaway entries outside the crew, so they leave m_currentPeopleCount
 * alone. Launches, returns and the start of recycling each call CrewChanged.
 */
#include "gameplay/launcher/FireController.h"

#include "foundation/logging/Debugger.h"
#include "framework/helpers/VE3Zuduze.h"
#include "gameplay/Tuning.h"
#include "gameplay/car/CarObj.h"
#include "gameplay/level/GameController.h"
#include "gameplay/robber/PeopleObj.h"
#include "player/GameSaver.h"

namespace game {

void FireController::InitSelf() {
    m_minLevelData = Hub().m_levelData->GetMinStrengthData();
    m_fireStartTf = Hub().Car().m_node->m_launch;
    m_stateData.m_fireIntevalMax = m_fireInteval;
    CrewChanged();
    StartFireStates(m_stateMgr);
}

void FireController::InitData() {
    m_currentPeopleCount = m_maxPeopleCount = GameSaver::Instance().Recoder.m_tab.GetRobborCount();
    m_normalPeopleDatas.clear();
    std::vector<const ROBBER_DATA*> kinds;
    for (const UnlockRobberData& unlocked : Hub().m_levelData->GetUnlockRobborData())
        kinds.push_back(unlocked.m_DATA);
    if (kinds.empty())
        return;

    m_totalForce = 0;
    for (const ROBBER_DATA* kind : ComposeCrew(kinds, m_maxPeopleCount)) {
        // Members of one kind still get an entry each, because m_outside is kept per member.
        m_normalPeopleDatas.push_back(std::make_shared<PeopleData>(*kind));
        m_totalForce += kind->STRENGTH;
    }
    CrewChanged();
}

bool FireController::CanFire() const {
    if (!Hub().IsOpenForWork())
        return false;
    // Fever overrides an empty crew and recycling, but not the IsOpenForWork test above.
    return (m_currentPeopleCount > 0 && !m_enterRecyclePeopleState) || m_stateData.m_feverState;
}

void FireController::Fire(Vec3 point) {
    VE3Zuduze::Shake(Tuning(ETuning::ShakeAtLaunch));
    if (m_stateData.m_feverState)
        FeverFire(point);
    else
        NormalFire(point);
}

void FireController::NormalFire(Vec3 point) {
    // If members 1 and 2 of three are out and 1 returns, 1 goes next, ahead of 3.
    const auto next = std::ranges::find(m_normalPeopleDatas, false, &PeopleData::m_outside);
    if (next == m_normalPeopleDatas.end())
        return;
    if (const Ref<PeopleObj> robber = Launch(*next, point)) {
        m_normalPeopleObjs.push_back(robber);
        --m_currentPeopleCount;
        CrewChanged();
        Debugger::Log("投掷小人:{0}/{1}", m_currentPeopleCount, m_maxPeopleCount);
    }
}

// The fever state calls this directly, without the shake in Fire.
void FireController::FeverFire(Vec3 point) {
    if (!m_minLevelData)
        return;
    const auto entry = std::make_shared<PeopleData>(*m_minLevelData);
    entry->m_feverPeople = true;
    if (const Ref<PeopleObj> robber = Launch(entry, point)) {
        m_feverPeopleObjs.push_back(robber);
        CrewChanged();
        Debugger::Log("投掷小人:{0}/{1}", m_currentPeopleCount, m_maxPeopleCount);
    }
}

Ref<PeopleObj> FireController::Launch(const std::shared_ptr<PeopleData>& entry, Vec3 point) {
    // Leaving before SetOutSide keeps the member available when nothing was launched.
    if (!m_peoplePreafb)
        return {};
    const Ref<PeopleObj> robber = Instantiate(m_peoplePreafb, m_peopleParent);
    entry->SetOutSide(true);
    robber->Init(entry, *this, m_fireStartTf->Position(), point);
    return robber;
}

void FireController::DestroyPeople(PeopleObj& people) {
    PeopleData& entry = *people.m_peopleStateData.m_peopleData;
    // A second call for the same robber erases nothing and stops here; otherwise a crew of 5 could
    // count 6.
    if (std::erase(entry.m_feverPeople ? m_feverPeopleObjs : m_normalPeopleObjs, Ref(people)) == 0)
        return;
    entry.SetOutSide(false);
    if (entry.m_feverPeople)
        Debugger::Log("回收Fever小人:{0}/{1}", m_currentPeopleCount, m_maxPeopleCount);
    else
        ++m_currentPeopleCount;
    CrewChanged();
}

int FireController::LiftingForce() const {
    int force = 0;
    // Members who are out count too; the loop stops at the smaller of the two sizes.
    for (int member = 0; member < m_maxPeopleCount && member < std::ssize(m_normalPeopleDatas); ++member)
        force += m_normalPeopleDatas[member]->m_DATA->STRENGTH;
    return force;
}

void FireController::EnterRecyclePeopleState() {
    m_enterRecyclePeopleState = true;
    CrewChanged();
}

} // namespace game
