#pragma once

#include "bake/model/MeshBuilder.h"

/// The primitives that models and roads are made of. Each `Draw` adds whole, closed shapes.
namespace bake {

/// Colours that take turns over the pieces of a shape. Never empty.
using Colours = std::span<const Rgb>;

struct Box {
    Vec3 centre{0};
    Vec3 size{1};
    float bevel = 0;
    Vec2 taper{1}; ///< Scale of the top, in x and z.
    Vec2 foot{1};  ///< Scale of the bottom.
    Vec2 lean{0};  ///< Shift of the top.
};
void Draw(MeshBuilder& mesh, const Box& box, Rgb colour);

/// A one-sided rectangle facing up.
struct Tile {
    Vec3 centre{0};
    Vec2 size{1};
};
void Draw(MeshBuilder& mesh, const Tile& tile, Rgb colour);

/// A flat convex polygon seen from both sides.
struct Sheet {
    std::vector<Vec3> points;
};
void Draw(MeshBuilder& mesh, const Sheet& sheet, Rgb colour);

/// An outline in x and y, which may be concave, extruded both ways along Z.
struct Prism {
    std::vector<Vec2> outline;
    float depth = 1;
    float bevel = 0;
    Vec2 taper{1}; ///< Scale of the +Z end.
    Vec2 foot{1};  ///< Scale of the -Z end.
};
void Draw(MeshBuilder& mesh, const Prism& prism, Rgb colour);

/// Two slopes of overlapping rows under a ridge along Z, fitting a gable of that size whose base is at the origin.
struct Roof {
    Vec3 gable{1};
    int rows = 4;
    float overhang = .5f;
    float thickness = .28f;
};
void Draw(MeshBuilder& mesh, const Roof& roof, Colours colours);

enum class EShading {
    Creased, ///< Round, but with an edge where the profile turns sharply.
    Smooth,
    Flat,
};

/// A profile of (radius, height) points turned about Y. It runs from the bottom, round the outside, to the top.
struct Lathe {
    std::vector<Vec2> profile;
    int sides = 10;
    EShading shading = EShading::Creased;
    bool stripes = false; ///< The colours change from side to side, not from band to band.
    float arc = 360;      ///< Degrees, centred on +Z.
};
void Draw(MeshBuilder& mesh, const Lathe& lathe, Colours colours);

/// A profile along a circle, between two angles in degrees that count from outward toward up.
std::vector<Vec2> ArcProfile(Vec2 centre, float radius, float from, float to, int bands);

/// A tube through two or more points, closed at both ends.
struct Rod {
    std::vector<Vec3> path;
    float radius = .1f;
    float endRadius = .1f;
    int sides = 6;
};
void Draw(MeshBuilder& mesh, const Rod& rod, Colours colours);

/// A faceted lump of radius 1 about the origin.
struct Clump {
    bool rough = false; ///< 20 facets in place of 80.
    int seed = 0;       ///< Picks how it is turned.
};
void Draw(MeshBuilder& mesh, const Clump& clump, Rgb colour);

} // namespace bake
