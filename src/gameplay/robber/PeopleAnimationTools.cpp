/*
 * Maps animation kinds to trigger names through one table, and carry positions to the matching way
 * of picking up.
 */
#include "gameplay/robber/PeopleAnimationTools.h"

namespace game {

const std::map<EPeopleAnimType, std::string>& PeopleAnimationTools::m_animDict() {
    using enum EPeopleAnimType;
    // Built on the first call and kept, so references into it stay valid. None has no entry, and
    // some names differ from their enumerators, so each is spelled out.
    static const std::map<EPeopleAnimType, std::string> triggers{
        {Fall, "Fall"},
        {GetOnTheCar, "GetOnTheCar"},
        {GetUp, "GetUp"},
        {Launch, "Launch"},
        {Move, "Move"},
        {PickUp_Back, "PickUp - Back"},
        {PickUp_Carry, "PickUp - Carry"},
        {PickUp_LiftTogether, "PickUp - LiftTogether"},
        {PickUp_LiftUp, "PickUp - LiftUp"},
        {PitchingCar, "PitchingCar"},
        {Wate, "Wate"},
    };
    return triggers;
}

const std::string& PeopleAnimationTools::GetAnimName(EPeopleAnimType animType) {
    // Static, because a reference to it is returned.
    static const std::string none;
    const auto trigger = m_animDict().find(animType);
    return trigger == m_animDict().end() ? none : trigger->second;
}

EPeopleAnimType PeopleAnimationTools::GetAnimType(EPeopleCarryPost post) {
    switch (post) {
    case EPeopleCarryPost::Back: return EPeopleAnimType::PickUp_Back;
    case EPeopleCarryPost::Forward: return EPeopleAnimType::PickUp_LiftTogether;
    case EPeopleCarryPost::Right: return EPeopleAnimType::PickUp_Carry;
    // Top and None both end here.
    default: return EPeopleAnimType::PickUp_LiftUp;
    }
}

} // namespace game
