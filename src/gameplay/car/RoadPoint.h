#pragma once

#include "foundation/Engine.h"
#include "gameplay/fever/FeverStaticData.h"

namespace game {

enum class ERoadPointType { Line = 1, TurnLeft, TurnRight };
BOOST_DESCRIBE_ENUM(ERoadPointType, Line, TurnLeft, TurnRight)

/// One point of the car's route. Its types hold for the stretch that starts at it.
class RoadPoint final : public Component {
public:
    const FeverStaticData& FeverData() const { return FeverStaticDataController::Get(m_feverType); }
    float GetStartAngle() const { return FeverData().StartAngle(); }
    float GetEndAngle() const { return FeverData().EndAngle(); }

    ERoadPointType m_roadType = ERoadPointType::Line;
    EFeverStaticDataType m_feverType = EFeverStaticDataType::Line;

    AUTHORED_FIELDS(RoadPoint, Component, m_roadType, m_feverType)
};

/// The route: the active points below it. The car waits for its crew at the last but one, then drives off to the last.
class RoadPointController final : public Component {
public:
    static constexpr size_t kFewestPoints = 3;

    void CreationStep() override { m_roadPoints = GetComponentsInChildren<RoadPoint>(); }

    /// These three log an error and give nothing when the route is too short.
    Ref<RoadPoint> GetStartPoint() const { return PointOfUsableRoute(0); }
    Ref<RoadPoint> GetRecyclePoint() const { return PointOfUsableRoute(m_roadPoints.size() - 2); }
    Ref<RoadPoint> GetOutOfScreenPoint() const { return PointOfUsableRoute(m_roadPoints.size() - 1); }

    std::vector<Ref<RoadPoint>> m_roadPoints;

private:
    Ref<RoadPoint> PointOfUsableRoute(size_t index) const;
};

/// Markers for whoever lays out a route.
class RoadPointObj_Start final : public Component {};
class RoadPointObj_End final : public Component {};

} // namespace game
