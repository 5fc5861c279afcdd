#pragma once

#include "bake/level/Surface.h"

namespace bake {

inline constexpr float kRoadPieceLength = 19;

enum class ERoadPiece {
    Straight, ///< From the origin along +Z.
    Bend,     ///< A quarter circle about the origin, from +Z to +X.
};

/// Asphalt, markings, kerbs and pavements, in the colours of a theme's `road`.
MeshBuilder RoadMesh(ERoadPiece piece, const Value& colours, const Palette& palette, float height);

} // namespace bake
