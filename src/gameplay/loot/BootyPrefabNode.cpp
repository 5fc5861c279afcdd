/*
 * Tracks who holds which carrier slot of a model and whether they have arrived. Claims go into
 * single slots, while gathering and releasing the carriers run over them through ForEachSlot, side
 * slots first and the centre last.
 */
#include "gameplay/loot/BootyPrefabNode.h"

#include "gameplay/robber/PeopleObj.h"

namespace game {

bool BootyHandlingData::SetPeople(const CarryForce& carrier) {
    if (HasPeople())
        return false;
    m_carryForcePeople = carrier;
    return true;
}

void BootyHandlingData::PeopleArrive(const CarryForce& carrier) {
    // A carrier who has lost the slot on the way must not mark its new holder as arrived.
    if (m_carryForcePeople == carrier)
        m_isWaiting = true;
}

bool BootyPrefabNode::HasPeople() const {
    bool occupied = false;
    ForEachSlot([&](const BootyHandlingData& slot) { occupied |= slot.HasPeople(); });
    return occupied;
}

bool BootyPrefabNode::HasEmptyPeopleLocation() const {
    return std::ranges::any_of(m_handlingLocations, [](const auto& side) { return !side->m_handlingData.HasPeople(); });
}

Ref<BootyHandlingLocation> BootyPrefabNode::FreeCenter() const {
    return m_centerLocation && !m_centerLocation->m_handlingData.HasPeople() ? m_centerLocation : nullptr;
}

std::vector<CarryForce> BootyPrefabNode::GetAllPeopleDatas() const {
    std::vector<CarryForce> carriers;
    ForEachSlot([&](const BootyHandlingData& slot) {
        if (slot.HasPeople())
            carriers.push_back(*slot.m_carryForcePeople);
    });
    return carriers;
}

std::vector<Ref<PeopleObj>> BootyPrefabNode::RemoveAllPeople() {
    std::vector<Ref<PeopleObj>> removed;
    ForEachSlot([&](const BootyHandlingData& slot) {
        // Robber() is empty for a free slot and for a boss, so both are passed over; the release
        // itself goes through the robber's own state.
        if (const Ref<PeopleObj> robber = slot.Robber()) {
            robber->m_peopleStateData.ClearCarryBooty();
            removed.push_back(robber);
        }
    });
    return removed;
}

void BootyPrefabNode::RemoveAllPeople_Escape() {
    for (const Ref<PeopleObj>& robber : RemoveAllPeople())
        robber->m_peopleStateData.m_escape = true;
}

} // namespace game
