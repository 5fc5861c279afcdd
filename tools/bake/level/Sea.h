#pragma once

#include "bake/level/Layout.h"

namespace bake {

/// All that lies more than `distance` to the left of the road.
Region BeyondTheRoad(const Route& route, float distance);

/// Draws the bands of the theme's `sea` from the level's shore outward, with a wavy edge.
void DrawSea(MeshBuilder& mesh, const Level& level, const Palette& palette, float height);

/// Where nobody can stand: the sea beyond the level's `wade` from the shore, and the fill of each `deep` or `shallow`
/// patch, unless a later patch lies over it.
class DeepWater {
public:
    explicit DeepWater(const Level& level);

    bool Contains(Vec2 point) const;
    /// The same, as ground for a navigation mesh: the sea, then each patch laid over it in turn.
    std::vector<GroundCover> Cover() const;

private:
    struct Layer {
        Outline edge;
        std::optional<Outline> deep;
    };

    Region m_sea;
    std::vector<Outline> m_seaParts;
    std::vector<Layer> m_patches; ///< In the order laid.
};

} // namespace bake
