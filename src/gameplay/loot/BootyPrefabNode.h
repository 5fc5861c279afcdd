#pragma once

#include "gameplay/loot/CarryForce.h"

namespace game {

/// Who holds a carrier slot.
struct BootyHandlingData {
    bool HasPeople() const { return m_carryForcePeople.has_value(); }
    /// Takes the slot only when it is free.
    bool SetPeople(const CarryForce& carrier);
    bool SetBoss(const CarryForce& boss) { return SetPeople(boss); }
    /// Counts only for the occupant.
    void PeopleArrive(const CarryForce& carrier);
    void RemovePeople() { *this = {}; }

    /// The occupant, if it is a robber.
    Ref<PeopleObj> Robber() const { return m_carryForcePeople ? m_carryForcePeople->m_people : Ref<PeopleObj>(); }

    std::optional<CarryForce> m_carryForcePeople;
    bool m_isWaiting = false; ///< The occupant has walked up.
};

/// A place where a carrier stands.
class BootyHandlingLocation final : public Component {
public:
    BootyHandlingData m_handlingData;
};

/// The marked points of a loot model: where its bubble floats and where its carriers stand.
class BootyPrefabNode final : public Component {
public:
    bool HasPeople() const;
    /// Of the side slots; the centre is kept for a carrier who is strong enough alone.
    bool HasEmptyPeopleLocation() const;
    /// The centre slot, if there is one and nobody holds it.
    Ref<BootyHandlingLocation> FreeCenter() const;
    /// The side slots' occupants in order, then the centre's.
    std::vector<CarryForce> GetAllPeopleDatas() const;

    /// Makes every robber let go and returns them. A boss stays.
    std::vector<Ref<PeopleObj>> RemoveAllPeople();
    /// The same, and the robbers flee.
    void RemoveAllPeople_Escape();

    /// Calls `visit(BootyHandlingData&)` for the side slots in order, then for the centre.
    template <class F>
    void ForEachSlot(F&& visit) const {
        for (const Ref<BootyHandlingLocation>& side : m_handlingLocations)
            visit(side->m_handlingData);
        if (m_centerLocation)
            visit(m_centerLocation->m_handlingData);
    }

    Ref<Transform> m_headTf;
    Ref<BootyHandlingLocation> m_centerLocation;
    std::vector<Ref<BootyHandlingLocation>> m_handlingLocations;

    AUTHORED_FIELDS(BootyPrefabNode, Component, m_headTf, m_centerLocation, m_handlingLocations)
};

} // namespace game
