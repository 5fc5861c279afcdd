/*
 * Turns a list of legs into the way of the car. The constructor checks the legs in order, each
 * starting where the one before ends, then lays the points: the start, a corner between
 * neighbouring legs, the stop and the drive-off. Legs meet at sharp corners while the points cut
 * them with an arc, so `Length`, `LegAt` and `DistanceTo` go by the straight legs, and `Lane` by
 * the points.
 */
#include "bake/level/Route.h"

namespace bake {
namespace {

using game::EFeverStaticDataType;
using game::ERoadPointType;

struct LegKind {
    EFeverStaticDataType type;
    Vec2 heading;
    Vec2 field;
    float fieldDepth;
};

// Seen along the heading, Line and Right have their field on the left, and Left has it on the
// right.
constexpr LegKind kLegKinds[] = {
    {EFeverStaticDataType::Line, {-1, 0}, {0, -1}, 20},
    {EFeverStaticDataType::Left, {0, -1}, {-1, 0}, 24},
    {EFeverStaticDataType::Right, {0, 1}, {-1, 0}, 24},
};

// A corner's arc takes 10 off each leg it joins, so a leg of 30 between two corners keeps 10 of
// straight.
constexpr float kShortestBetweenCorners = 30;
/// The car turns on the spot at each point, so a corner takes many.
constexpr int kCornerSteps = 18;
/// How far before a corner fever stops firing down the straight.
constexpr float kCornerApproach = 24;
constexpr float kDriveOff = 90;

} // namespace

Outline Leg::Strip(Vec2 from, Vec2 to) const {
    return {frame.At(from), frame.At({to.x, from.y}), frame.At(to), frame.At({from.x, to.y})};
}

std::array<Vec2, 2> RoutePoint::FeverLine(Vec2 car) const {
    const game::FeverStaticData& sweep = game::FeverStaticDataController::Get(feverType);
    return {Flat(sweep.LineStart(Lifted(car))), Flat(sweep.LineEnd(Lifted(car)))};
}

Route::Route(const Value& legs) : m_place(legs.Place()) {
    for (const Value& entry : legs.Items())
        AddLeg(entry);
    if (m_legs.empty())
        legs.Fail("the route needs a leg: without one it has fewer than three points");

    m_points.push_back({m_legs.front().frame.origin, m_legs.front().kind});
    for (size_t i = 1; i < m_legs.size(); ++i)
        AddCorner(m_legs[i - 1], m_legs[i]);
    const Leg& last = m_legs.back();
    m_points.push_back({last.End(), last.kind});
    m_points.push_back({last.frame.At({last.length + kDriveOff, 0}), last.kind});
}

void Route::AddLeg(const Value& entry) {
    if (!entry.IsMap() || entry.Size() != 1)
        entry.Fail("a leg is one of Line, Left and Right with its length");
    const auto& [name, length] = entry.Entries().front();
    const auto kind = std::ranges::find(kLegKinds, name, [](const LegKind& kind) { return EnumName(kind.type); });
    if (kind == std::end(kLegKinds))
        entry.Fail("a leg is one of Line, Left and Right, not " + name);
    // Alternation makes each join a right angle, since a Line runs along X and the other kinds
    // along Z.
    if ((name == "Line") != (m_legs.size() % 2 == 0))
        entry.Fail("a route starts with a Line, and every second leg is one");

    // After a first Line of 100, a Left of 50 starts at (-100, 0) with `start` 100 and ends at
    // (-100, -50).
    const Leg leg{kind->type,
                  {m_legs.empty() ? Vec2(0) : m_legs.back().End(), kind->heading, kind->field},
                  m_legs.empty() ? 0 : Length(),
                  length.AsFloat(),
                  kind->fieldDepth};
    // Written as a negation so that a NaN fails too.
    if (!(leg.length > 0 && leg.length < 1000))
        entry.Fail("a leg's length lies between 0 and 1000");
    if (!m_legs.empty() && std::min(leg.length, m_legs.back().length) < kShortestBetweenCorners)
        entry.Fail(fmt::format("the legs of a corner are at least {} long", kShortestBetweenCorners));
    m_legs.push_back(leg);
}

void Route::AddCorner(const Leg& from, const Leg& to) {
    const bool turnsRight = glm::dot(Turned(from.frame.along, 90), to.frame.along) > 0;
    const bool leavesLine = from.kind == EFeverStaticDataType::Line;
    // A corner sweeps with the turn types of its side leg, in reverse on the way back to a Line.
    const auto feverType = [&](int third) {
        // Relies on the three turn types of a side following each other in the enum. Left to Line
        // is a right turn, yet it runs back through the TurnLeft types.
        const auto first =
            turnsRight == leavesLine ? EFeverStaticDataType::TurnRight1 : EFeverStaticDataType::TurnLeft1;
        return EFeverStaticDataType(int(first) + (leavesLine ? third : 2 - third));
    };
    // The camera has no clip that leads back to the first pose. Of the other two, the left-hand one suits a Line.
    const ERoadPointType cameraTurn = !turnsRight  ? ERoadPointType::TurnLeft
                                      : leavesLine ? ERoadPointType::TurnRight
                                                   : ERoadPointType::Line;

    // A corner before this leg ends 10 into it, so the approach point at `length - 24` lies past
    // that end only if the leg is longer than 34.
    if (leavesLine && from.length > kCornerApproach + kBendRadius)
        m_points.push_back({from.frame.At({from.length - kCornerApproach, 0}), feverType(0)});
    // For a Line that ends at (-100, 0) and a Right after it, the centre is (-90, 10) and the arc
    // runs from (-90, 0) to (-100, 10).
    const Vec2 center = from.End() + (to.frame.along - from.frame.along) * kBendRadius;
    for (int step = 0; step <= kCornerSteps; ++step) {
        const float angle = (turnsRight ? 90.f : -90.f) * float(step) / kCornerSteps;
        m_points.push_back({center + Turned(-to.frame.along * kBendRadius, angle),
                            step == kCornerSteps ? to.kind : feverType(3 * step / kCornerSteps),
                            step == 0 ? cameraTurn : ERoadPointType::Line});
    }
}

const Leg& Route::LegAt(float along) const {
    // A distance right at a corner belongs to the later leg.
    const auto leg = std::ranges::find_if(m_legs, [&](const Leg& leg) { return along < leg.start + leg.length; });
    return leg == m_legs.end() ? m_legs.back() : *leg;
}

Vec2 Route::Extent(const Leg& leg, float beyond) const {
    // Compares addresses, so `leg` must be an element of `Legs()`; a copy would get no extra
    // length.
    return {&leg == &m_legs.front() ? -beyond : 0, leg.length + (&leg == &m_legs.back() ? beyond : 0)};
}

float Route::DistanceTo(Vec2 point) const {
    float nearest = INFINITY;
    for (const Leg& leg : m_legs) {
        const Vec2 extent = Extent(leg, INFINITY);
        const float along = std::clamp(glm::dot(point - leg.frame.origin, leg.frame.along), extent.x, extent.y);
        nearest = std::min(nearest, glm::distance(point, leg.frame.At({along, 0})));
    }
    return nearest;
}

Region Route::Lane(float halfWidth, float reach) const {
    Region lane;
    for (size_t i = 1; i < m_points.size(); ++i) {
        const Vec2 from = m_points[i - 1].position, to = m_points[i].position;
        // Neighbouring points must differ, or there is no heading to normalize.
        const Vec2 heading = glm::normalize(to - from), side = Turned(heading, 90) * halfWidth;
        lane.Add(Swept({from - side, from + side}, to - from + heading * reach));
    }
    return lane;
}

} // namespace bake
