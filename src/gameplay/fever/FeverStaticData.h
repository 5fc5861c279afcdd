#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace game {

/// The shape of the road at a route point, as far as fever is concerned.
enum class EFeverStaticDataType {
    Line,
    TurnLeft1,
    TurnLeft2,
    TurnLeft3,
    Left,
    TurnRight1,
    TurnRight2,
    TurnRight3,
    Right
};
BOOST_DESCRIBE_ENUM(EFeverStaticDataType, Line, TurnLeft1, TurnLeft2, TurnLeft3, Left, TurnRight1, TurnRight2,
                    TurnRight3, Right)

/// The line that fever sweeps. Its ends are given from the car, in world axes: an angle of 0 is +X, one of 90 is +Z.
struct FeverStaticData {
    float m_fever_radius;
    float m_fever_startAngle;
    float m_fever_startLength;
    float m_fever_endAngle;
    float m_fever_endLength;

    float StartAngle() const { return std::min(m_fever_startAngle, m_fever_endAngle); }
    float EndAngle() const { return std::max(m_fever_startAngle, m_fever_endAngle); }
    engine::Vec3 LineStart(engine::Vec3 car) const;
    engine::Vec3 LineEnd(engine::Vec3 car) const;
    /// Where the aim is after it has travelled `length`, to and fro along the line.
    engine::Vec3 AimAfter(float length, engine::Vec3 car) const;
};

struct FeverStaticDataController {
    static const FeverStaticData& Get(EFeverStaticDataType type);
};

} // namespace game
