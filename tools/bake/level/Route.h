#pragma once

#include "bake/level/Outline.h"
#include "gameplay/car/RoadPoint.h"

namespace bake {

/// The road's cross-section, from its centre line.
inline constexpr float kRoadEdge = 3.9f;
inline constexpr float kPavementEdge = 8;
/// Of the centre line, in a corner.
inline constexpr float kBendRadius = 10;

/// The axes in which a level file gives places: `along` the road, and `out` from it toward the loot field.
struct Frame {
    Vec2 origin;
    Vec2 along;
    Vec2 out;
    float height = 0;

    static Frame Facing(Vec2 origin, Vec2 direction) { return {origin, Turned(direction, -90), -direction}; }

    Vec2 At(Vec2 place) const { return origin + along * place.x + out * place.y; }
    /// The yaw of what stands here: it faces against `out`, toward the road.
    float Yaw() const { return YawOf(-out); }
    Frame Moved(Vec2 place, float turn = 0) const {
        return {At(place), Turned(along, turn), Turned(out, turn), height};
    }
};

/// One straight stretch of a route, from corner to corner.
struct Leg {
    game::EFeverStaticDataType kind; ///< Line, Left or Right.
    Frame frame;                     ///< Its origin is where the leg starts.
    float start = 0;                 ///< The length of the legs before it.
    float length = 0;
    float fieldDepth = 0; ///< How far out its loot field reaches.

    Vec2 End() const { return frame.At({length, 0}); }
    /// The ground from `from` to `to`, both as (along, out) from the leg's start.
    Outline Strip(Vec2 from, Vec2 to) const;
};

struct RoutePoint {
    Vec2 position;
    game::EFeverStaticDataType feverType;
    game::ERoadPointType roadType = game::ERoadPointType::Line;

    /// The ends of the line that fever mode fires along while the car is at `car`.
    std::array<Vec2, 2> FeverLine(Vec2 car) const;
};

/// The way of the car. It starts at the origin heading -X and turns by right angles.
class Route {
public:
    /// Throws a `ContentError` for legs that cannot be driven.
    explicit Route(const Value& legs);

    const std::vector<Leg>& Legs() const { return m_legs; }
    /// The car stops at the last but one and drives off to the last.
    const std::vector<RoutePoint>& Points() const { return m_points; }
    float Length() const { return m_legs.back().start + m_legs.back().length; }
    SourcePlace Place() const { return m_place; }

    /// The leg that holds that distance from the start; the first and the last reach on without end.
    const Leg& LegAt(float along) const;
    /// The stretch of a leg from its start, or to its end, is longer by `beyond` where the route ends.
    Vec2 Extent(const Leg& leg, float beyond) const;
    /// The axes of that leg in which `along` counts from the start of the route.
    static Frame AxesOf(const Leg& leg) { return leg.frame.Moved({-leg.start, 0}); }
    float DistanceTo(Vec2 point) const;
    /// What a car of that half width, whose nose is `reach` ahead, covers from the start to the last point.
    Region Lane(float halfWidth, float reach) const;

private:
    void AddLeg(const Value& entry);
    void AddCorner(const Leg& from, const Leg& to);

    std::vector<Leg> m_legs;
    std::vector<RoutePoint> m_points;
    SourcePlace m_place;
};

} // namespace bake
