#pragma once

#include "foundation/Engine.h"

namespace game {

class PeopleObj;

/// An officer's field of view: a sector of the ground. It sees robbers who are on their feet and not yet fleeing.
class PoliceView final : public Component {
public:
    /// The nearest.
    Ref<PeopleObj> GetViewPeopleObj() const;
    std::vector<Ref<PeopleObj>> GetViewPeopleObjs() const;
    /// The point of the sector's circle at `angle` degrees from the view's right toward its front.
    Vec3 GetCirClePoint(float angle) const;

    float m_angle = 45; ///< Half the opening.
    float m_outRadius = 10;

private:
    bool Sees(const PeopleObj& robber) const;

    AUTHORED_FIELDS(PoliceView, Component, m_angle, m_outRadius)
};

} // namespace game
