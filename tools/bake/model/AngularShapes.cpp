/*
 * Draws boxes, tiles, sheets, prisms and roofs as polygons of a MeshBuilder. A box is worked out
 * corner by corner in BoxCorners, which its faces and bevels then share. A prism has its outline
 * put in anticlockwise order, shrunk to a cap, walled in and closed with triangles; the helpers
 * for outlines rely on that order. A roof is made of prisms and one box, and leaves closing the
 * shapes to them.
 */
#include "bake/model/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace bake {
namespace {

using Corner = MeshBuilder::Corner;

/// A box has three points at each of its eight corners, one on each face that meets there. Bit `a` of a corner's
/// number is set on the positive side of axis `a`.
class BoxCorners {
public:
    explicit BoxCorners(const Box& box) {
        for (int axis = 0; axis < 3; ++axis) {
            for (int side : {0, 1 << axis})
                PlaceFace(box, axis, side);
        }
    }

    const Corner& At(int corner, int axis) const { return m_corners[corner][axis]; }

    /// The four corners round the face on that side of the axis.
    static std::array<int, 4> Round(int axis, int side) {
        // Axis 0 with side 1 gives u = 2 and v = 4, so corners 1, 3, 7, 5. Both sides of an axis
        // go round in the same order, which is why PlaceFace passes an outward direction as well.
        const int u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
        return {side, side | u, side | u | v, side | v};
    }

private:
    void PlaceFace(const Box& box, int axis, int side) {
        const auto corners = Round(axis, side);
        std::array<Vec3, 4> points;
        std::ranges::transform(corners, points.begin(), [&](int corner) { return Point(box, corner, axis); });
        Vec3 outward(0);
        outward[axis] = side ? 1 : -1;
        // Taken from the finished points, since foot, taper and lean can tilt a face.
        const Vec3 normal = FaceNormal(points, outward);
        for (size_t i = 0; i < 4; ++i)
            m_corners[corners[i]][axis] = {points[i], normal};
    }

    static Vec3 Point(const Box& box, int corner, int axis) {
        const Vec3 half = box.size / 2.f;
        // A face is drawn in by the bevel along its own two directions but not along its axis. A
        // box of size 2 with a bevel of .2 puts corner 7 of face 0 at (1, .8, .8). The limit of
        // .95 keeps a large bevel from turning the faces inside out.
        Vec3 inset(std::min(box.bevel, .95f * std::min({half.x, half.y, half.z})));
        inset[axis] = 0;
        const Vec3 point = Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * (half - inset);
        const float height = point.y / box.size.y + .5f;
        // `height` is 0 at the bottom and 1 at the top, so the plan is scaled by `foot` below and
        // by `taper` above, and the lean grows from nothing to its full amount.
        const Vec2 plan = Vec2(point.x, point.z) * glm::mix(box.foot, box.taper, height) + box.lean * height;
        return box.centre + Vec3(plan.x, point.y, plan.y);
    }

    Corner m_corners[8][3];
};

void AddBevels(MeshBuilder& mesh, const BoxCorners& box, Rgb colour) {
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // Each corner on the negative side starts one edge along the axis. The strip joins the
        // points that the two faces meeting there have at that edge, and keeps their normals, so
        // the shading runs from one face to the other.
        for (int from : BoxCorners::Round(axis, 0)) {
            const int to = from | 1 << axis;
            mesh.AddPolygon({box.At(from, u), box.At(to, u), box.At(to, v), box.At(from, v)}, colour);
        }
    }
    // The three points of a corner leave a triangle open between the strips.
    for (int corner = 0; corner < 8; ++corner)
        mesh.AddPolygon({box.At(corner, 0), box.At(corner, 1), box.At(corner, 2)}, colour);
}

// Twice the signed area of the triangle: above 0 if c lies to the left of the way from a to b, 0
// if all three are in line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    float area = 0;
    // The signed triangles of a fan add up to the right area for a hollow outline too, as the
    // parts outside it cancel out.
    for (size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

/// Cuts an anticlockwise outline into triangles, ear by ear.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    // Each cut starts the search again, since it changes the neighbours. The loop ends with fewer
    // than three points left, or after a full round without an ear.
    for (size_t i = 0; i < outline.size() && outline.size() >= 3;) {
        const size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto inside = [&](Vec2 p) {
            // Points on an edge count as inside. In the L (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) the
            // first corner is passed over because (1,1) lies on its cut.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) <= 0 || std::ranges::any_of(outline, inside)) {
            ++i;
            continue;
        }
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + ptrdiff_t(i));
        i = 0;
    }
    return triangles;
}

// Points out of an anticlockwise outline: an edge along +x has its normal at -y. The index wraps
// round. Neighbouring points must differ, or the edge has no direction.
Vec2 EdgeNormal(const std::vector<Vec2>& outline, size_t edge) {
    const Vec2 along = glm::normalize(outline[(edge + 1) % outline.size()] - outline[edge % outline.size()]);
    return {along.y, -along.x};
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = EdgeNormal(outline, i + outline.size() - 1), after = EdgeNormal(outline, i);
        // Dividing by 1 + dot moves both edges in by exactly `distance`: a square corner at (0,0)
        // with normals (-1,0) and (0,-1) goes to (.1,.1) for .1. The floor of .3 limits how far a
        // very sharp corner can shoot.
        inset.push_back(outline[i] - (before + after) * distance / std::max(1 + glm::dot(before, after), .3f));
    }
    return inset;
}

// Scales about the origin of the outline, by `foot` at -depth/2 and by `taper` at +depth/2.
Vec3 PrismPoint(const Prism& prism, Vec2 point, float z) {
    return {point * glm::mix(prism.foot, prism.taper, z / prism.depth + .5f), z};
}

std::vector<Vec3> WallNormals(const Prism& prism, const std::vector<Vec2>& outline) {
    std::vector<Vec3> normals;
    const float half = prism.depth / 2;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const std::array wall{PrismPoint(prism, a, -half), PrismPoint(prism, b, -half), PrismPoint(prism, b, half),
                              PrismPoint(prism, a, half)};
        normals.push_back(FaceNormal(wall, Vec3(EdgeNormal(outline, i), 0)));
    }
    return normals;
}

/// Walls that meet at a shallow angle are shaded as one curve.
Vec3 Blended(Vec3 own, Vec3 neighbour) {
    // The limit is about 37 degrees. Without taper, the walls of a regular twelve-sided prism, 30
    // degrees apart, blend; those of an eight-sided one, 45 apart, keep a hard edge.
    return glm::dot(own, neighbour) > .8f ? own + neighbour : own;
}

// `cap` must match `outline` point for point, as Inset makes it, because the bevel strips join
// points of the same index.
void AddPrismWalls(MeshBuilder& mesh, const Prism& prism, const std::vector<Vec2>& outline,
                   const std::vector<Vec2>& cap, Rgb colour) {
    const std::vector<Vec3> normals = WallNormals(prism, outline);
    const size_t count = outline.size();
    const float half = prism.depth / 2, wall = half - prism.bevel;
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        const auto start = [&](float z) {
            return Corner{PrismPoint(prism, outline[i], z), Blended(normals[i], normals[(i + count - 1) % count])};
        };
        const auto end = [&](float z) {
            return Corner{PrismPoint(prism, outline[next], z), Blended(normals[i], normals[next])};
        };
        mesh.AddPolygon({start(-wall), end(-wall), end(wall), start(wall)}, colour);
        for (float side : {-1.f, 1.f}) {
            const auto rim = [&](size_t k) { return Corner{PrismPoint(prism, cap[k], side * half), {0, 0, side}}; };
            mesh.AddPolygon({start(side * wall), end(side * wall), rim(next), rim(i)}, colour);
        }
    }
}

} // namespace

void Draw(MeshBuilder& mesh, const Box& box, Rgb colour) {
    const BoxCorners corners(box);
    for (int axis = 0; axis < 3; ++axis) {
        for (int side : {0, 1 << axis}) {
            const auto [a, b, c, d] = BoxCorners::Round(axis, side);
            mesh.AddPolygon({corners.At(a, axis), corners.At(b, axis), corners.At(c, axis), corners.At(d, axis)},
                            colour);
        }
    }
    // Without a bevel the three points of each corner coincide and there is no gap to fill.
    if (box.bevel > 0)
        AddBevels(mesh, corners, colour);
    mesh.CloseShape();
}

void Draw(MeshBuilder& mesh, const Tile& tile, Rgb colour) {
    const Vec3 x(tile.size.x / 2, 0, 0), z(0, 0, tile.size.y / 2), centre = tile.centre;
    mesh.AddFace({centre - x - z, centre + x - z, centre + x + z, centre - x + z}, {0, 1, 0}, colour);
    mesh.CloseShape();
}

void Draw(MeshBuilder& mesh, const Sheet& sheet, Rgb colour) {
    // Both sides are drawn, each with its own normal, so that the sheet has a face whichever way
    // it is seen.
    const Vec3 normal = FaceNormal(sheet.points, {0, 1, 0});
    mesh.AddFace(sheet.points, normal, colour);
    mesh.AddFace(sheet.points, -normal, colour);
    mesh.CloseShape();
}

void Draw(MeshBuilder& mesh, const Prism& prism, Rgb colour) {
    const std::vector<Vec2> outline = Anticlockwise(prism.outline);
    const std::vector<Vec2> cap = Inset(outline, prism.bevel);
    AddPrismWalls(mesh, prism, outline, cap, colour);
    for (const auto& [a, b, c] : Triangulate(cap)) {
        // `z` also gives the direction of the normal: backwards for the back cap, forwards for the
        // front one.
        for (float z : {-prism.depth / 2, prism.depth / 2})
            mesh.AddFace({PrismPoint(prism, a, z), PrismPoint(prism, b, z), PrismPoint(prism, c, z)}, {0, 0, z},
                         colour);
    }
    mesh.CloseShape();
}

void Draw(MeshBuilder& mesh, const Roof& roof, Colours colours) {
    const Vec2 rise(roof.gable.x / 2, roof.gable.y);
    // The slope and its overhang are shared out evenly: a rise of (3, 4) is 5 long, and with an
    // overhang of .4 six rows get .9 each.
    const float row = (glm::length(rise) + roof.overhang) / float(roof.rows);
    const float depth = roof.gable.z + 2 * roof.overhang, thick = roof.thickness;
    const Mat4 ridge = glm::translate(Mat4(1), {0, rise.y, 0});
    // Each row is a wedge, thick at its lower edge, so that it throws a line on the next.
    const Prism tiles{{{-.05f, 0}, {row, 0}, {row, thick * .7f}, {row - thick * .3f, thick}, {-.05f, thick * .45f}},
                      depth};
    for (float side : {-1.f, 1.f}) {
        // The tilt applies before the mirroring, so x runs down from the ridge on both sides.
        const Mat4 slope = glm::rotate(glm::scale(ridge, {side, 1, 1}), -std::atan2(rise.y, rise.x), {0, 0, 1});
        for (int i = 0; i < roof.rows; ++i) {
            const MeshBuilder::Placement placed(mesh, glm::translate(slope, {row * float(i), 0, 0}));
            // Colours repeat from the ridge down, so there must be at least one.
            Draw(mesh, tiles, colours[size_t(i) % colours.size()]);
        }
    }
    Draw(mesh, Box{{0, rise.y + thick * .45f, 0}, {thick * 1.8f, thick * 1.1f, depth + thick * .4f}, 0, {.55f, 1}},
         colours.back());
}

} // namespace bake
