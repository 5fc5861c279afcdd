/*
 * Does the geometry of convex ground shapes. `ConvexHull` makes an outline of loose points,
 * `Swept` and `Grown` go through it, and `Overlap` looks for an axis that parts two outlines,
 * which is a valid test for convex ones only. `Region` keeps the bounds of each outline, so that a
 * cheap rectangle test comes before `Overlap`.
 */
#include "bake/level/Outline.h"

namespace bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::pair<float, float> Span(const Outline& outline, Vec2 axis) {
    float low = INFINITY, high = -INFINITY;
    for (Vec2 point : outline) {
        low = std::min(low, glm::dot(point, axis));
        high = std::max(high, glm::dot(point, axis));
    }
    return {low, high};
}

// Projects both shapes on the normal of each edge of `a`. Shapes that just touch are not parted. A
// lone point has a zero edge and parts nothing, so `Overlap` asks both ways round.
bool AnEdgeParts(const Outline& a, const Outline& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec2 edge = a[(i + 1) % a.size()] - a[i];
        const auto [lowA, highA] = Span(a, {-edge.y, edge.x});
        const auto [lowB, highB] = Span(b, {-edge.y, edge.x});
        if (highA < lowB || highB < lowA)
            return true;
    }
    return false;
}

} // namespace

// A yaw of 90 takes (0, 1) to (1, 0), that is +Z to +X.
Vec2 Turned(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine + vector.y * sine, vector.y * cosine - vector.x * sine};
}

float YawOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

Outline Rectangle(Vec2 center, Vec2 a, Vec2 b) {
    return {center - a - b, center + a - b, center + a + b, center - a + b};
}

Outline ConvexHull(std::vector<Vec2> points) {
    if (points.size() < 3)
        return points;
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    Outline hull;
    // The first pass builds one side of the hull and the reversed pass the other. Each drops its
    // last point, because the other side starts there.
    for (int half = 0; half < 2; ++half) {
        const size_t start = hull.size();
        for (Vec2 point : points) {
            while (hull.size() >= start + 2 && Cross(hull.back() - hull.end()[-2], point - hull.back()) <= 1e-5f)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline Swept(const Outline& outline, Vec2 shift) {
    std::vector<Vec2> points = outline;
    for (Vec2 point : outline)
        points.push_back(point + shift);
    return ConvexHull(std::move(points));
}

Outline Grown(const Outline& outline, float margin) {
    std::vector<Vec2> points;
    for (Vec2 point : outline) {
        // A margin of 1 becomes an octagon with corners 1 away but sides 0.92 away, so an edge
        // that faces between two of the eight directions moves out a little less than `margin`.
        for (int eighth = 0; eighth < 8; ++eighth)
            points.push_back(point + Turned({0, margin}, 45.f * float(eighth)));
    }
    return ConvexHull(std::move(points));
}

Rect BoundsOf(const Outline& outline) {
    const auto [left, right] = Span(outline, {1, 0});
    const auto [near, far] = Span(outline, {0, 1});
    return {{left, near}, {right, far}};
}

bool Overlap(const Outline& a, const Outline& b) {
    return !a.empty() && !b.empty() && !AnEdgeParts(a, b) && !AnEdgeParts(b, a);
}

void Region::Add(Outline outline) {
    const Rect bounds = BoundsOf(outline);
    m_bounds = {glm::min(m_bounds.min, bounds.min), glm::max(m_bounds.max, bounds.max)};
    m_parts.emplace_back(bounds, std::move(outline));
}

bool Region::Touches(const Outline& outline) const {
    const Rect bounds = BoundsOf(outline);
    return std::ranges::any_of(m_parts, [&](const auto& part) {
        const Rect shared = part.first.Intersection(bounds);
        return shared.Width() >= 0 && shared.Height() >= 0 && Overlap(part.second, outline);
    });
}

} // namespace bake
