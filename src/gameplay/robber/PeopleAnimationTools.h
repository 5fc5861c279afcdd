/*
 * Names the animations as an enum, so that configurations can hold a kind instead of a string, and
 * turns a kind into its trigger name on demand. The named accessors are shorthands that go through
 * GetAnimName, which reads the one table behind m_animDict.
 */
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
// Boost.Describe knows just the enumerators listed here. A new one has to be added to this list to
// be seen through the description, and to the table in m_animDict to have a trigger.
BOOST_DESCRIBE_ENUM(EPeopleAnimType, None, Fall, GetOnTheCar, GetUp, Launch, Move, PickUp_Back, PickUp_Carry,
                    PickUp_LiftTogether, PickUp_LiftUp, PitchingCar, Wate)

/// Where a carrier holds its load.
enum class EPeopleCarryPost { None, Back, Forward, Right, Top };

/// The triggers of the robbers' and bosses' animation controllers.
struct PeopleAnimationTools {
    // A function and not a data member, so the table is built in time even if it is first asked
    // for during static initialisation.
    static const std::map<EPeopleAnimType, std::string>& m_animDict();
    /// Empty for a kind without a trigger.
    static const std::string& GetAnimName(EPeopleAnimType animType);
    /// The way of picking up that ends at `post`.
    static EPeopleAnimType GetAnimType(EPeopleCarryPost post);

    static const std::string& m_fall() { return GetAnimName(EPeopleAnimType::Fall); }
    static const std::string& m_getOnTheCar() { return GetAnimName(EPeopleAnimType::GetOnTheCar); }
    static const std::string& m_getUp() { return GetAnimName(EPeopleAnimType::GetUp); }
    static const std::string& m_launch() { return GetAnimName(EPeopleAnimType::Launch); }
    static const std::string& m_move() { return GetAnimName(EPeopleAnimType::Move); }
    static const std::string& m_pickUp_Back() { return GetAnimName(EPeopleAnimType::PickUp_Back); }
    static const std::string& m_pickUp_Carry() { return GetAnimName(EPeopleAnimType::PickUp_Carry); }
    static const std::string& m_pickUp_LiftTogether() { return GetAnimName(EPeopleAnimType::PickUp_LiftTogether); }
    static const std::string& m_pickUp_LiftUp() { return GetAnimName(EPeopleAnimType::PickUp_LiftUp); }
    static const std::string& m_pitchingCar() { return GetAnimName(EPeopleAnimType::PitchingCar); }
    static const std::string& m_wate() { return GetAnimName(EPeopleAnimType::Wate); }
};

} // namespace game
