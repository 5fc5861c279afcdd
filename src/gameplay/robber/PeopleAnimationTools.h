#pragma once

#include "engine/core/Enum.h"

#include <map>

namespace game {

enum class EPeopleAnimType : int32_t {
    None,
    Fall,
    GetOnTheCar,
    GetUp,
    Launch,
    Move,
    PickUp_Back,
    PickUp_Carry,
    PickUp_LiftTogether,
    PickUp_LiftUp,
    PitchingCar,
    Wate,
};
BOOST_DESCRIBE_ENUM(EPeopleAnimType, None, Fall, GetOnTheCar, GetUp, Launch, Move, PickUp_Back, PickUp_Carry,
                    PickUp_LiftTogether, PickUp_LiftUp, PitchingCar, Wate)

/// Where a carrier holds its load.
enum class EPeopleCarryPost { None, Back, Forward, Right, Top };

/// The triggers of the robbers' and bosses' animation controllers.
struct PeopleAnimationTools {
    static const std::map<EPeopleAnimType, std::string>& m_animDict();
    /// Empty for a kind without a trigger.
    static const std::string& GetAnimName(EPeopleAnimType animType);
    /// The way of picking up that ends at `post`.
    static EPeopleAnimType GetAnimType(EPeopleCarryPost post);
};

} // namespace game
