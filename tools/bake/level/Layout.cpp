/*
 * Works out where loot lies and what a walker covers, as outlines in the world.
 */
#include "bake/level/Layout.h"

namespace bake {

Outline Piece::Extent() const {
    const Vec3 half = kind->collider.Size() / 2.f;
    return Placed(Rectangle(Flat(kind->collider.Center()), {half.x, 0}, {0, half.z}), frame);
}

std::vector<Vec2> Piece::Slots() const {
    std::vector<Vec2> slots = Placed(kind->slots, frame);
    slots.push_back(frame.origin);
    return slots;
}

std::vector<Outline> Layout::Whereabouts(const Piece& piece) const {
    if (!piece.carrier)
        return {piece.Extent()};
    // Half the collider's diagonal covers the box whichever way its carrier faces.
    return Trail(pedestrians[*piece.carrier].path, 1 + glm::length(Flat(piece.kind->collider.Size())) / 2);
}

std::vector<Outline> Trail(const std::vector<Vec2>& path, float halfWidth) {
    std::vector<Outline> stretches;
    // The last point is swept by nothing, so a path of one point still gives one outline, and an
    // empty path gives none.
    for (size_t i = 0; i < path.size(); ++i)
        stretches.push_back(Swept(Grown({path[i]}, halfWidth), path[std::min(i + 1, path.size() - 1)] - path[i]));
    return stretches;
}

} // namespace bake
