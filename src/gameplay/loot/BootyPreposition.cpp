/*
 * Decides whether a piece is free to be claimed. It listens for the lift of each prerequisite,
 * then lets the piece announce itself and shortens the list.
 */
#include "gameplay/loot/BootyPreposition.h"

#include "foundation/logging/Debugger.h"
#include "gameplay/loot/BootyStruct.h"

namespace game {

namespace {

/// A prerequisite that is itself still covered does not block: only what can be taken off right now does.
bool Blocks(const Ref<BootyStruct>& prerequisite) {
    // This calls CanCarry, which calls Blocks for the next layer, so prerequisites must not form a
    // circle.
    return prerequisite->IsInPlace() && (!prerequisite->m_isUnlock || prerequisite->m_preBootyData.CanCarry());
}

} // namespace

void BootyPreposition::Init(BootyStruct& self) {
    m_bootyStruct = self;
    for (const Ref<BootyStruct>& prerequisite : self.m_preBootys) {
        if (prerequisite)
            prerequisite->m_onCarryUp.Add(m_bootyStruct, [this](BootyStruct&) { OnPreBootyCarryUp(); });
        else
            Debugger::LogError("赃物:{0},前置赃物为空", self.Name());
    }
}

bool BootyPreposition::CanCarry() {
    return m_bootyStruct && m_bootyStruct->m_isUnlock && m_bootyStruct->IsInPlace() && AllPreBootyBeCarry();
}

bool BootyPreposition::AllPreBootyBeCarry() {
    if (!m_bootyStruct)
        return true;
    std::vector<Ref<BootyStruct>>& prerequisites = m_bootyStruct->m_preBootys;
    std::erase_if(prerequisites, [](const Ref<BootyStruct>& booty) { return !booty; });
    return std::ranges::none_of(prerequisites, Blocks);
}

void BootyPreposition::OnPreBootyCarryUp() {
    m_bootyStruct->OnPreBootyUnlock();
    // OnCarryUp sets m_beCarryMove before it raises the event, so the piece just lifted is dropped
    // here and does not cover this one again if its carriers let go.
    std::erase_if(m_bootyStruct->m_preBootys, [](const Ref<BootyStruct>& booty) {
        return !booty || !booty->m_init || booty->m_stateData.m_beCarryMove;
    });
}

} // namespace game
