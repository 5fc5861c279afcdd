/*
 * Builds the round shapes: lathes, which turn a profile about the Y axis, rods, which sweep a ring
 * along a path, and clumps, which are faceted balls. Each Draw works out positions and normals,
 * hands polygons to the MeshBuilder and closes the shape once at its end, so that all its corners
 * are welded together. Normals are often left at odd lengths here, since AddPolygon normalizes
 * them.
 */
#include "bake/model/Shapes.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace bake {
namespace {

using Corner = MeshBuilder::Corner;

Vec2 BandNormal(const Lathe& lathe, size_t band) {
    const Vec2 along = glm::normalize(lathe.profile[band + 1] - lathe.profile[band]);
    // Points to the right of the profile's direction: a band that runs upwards faces away from the
    // axis. Neighbouring points must differ, or the band has no direction.
    return {along.y, -along.x};
}

/// The normal of a band at its lower (0) or upper (1) end.
Vec2 EndNormal(const Lathe& lathe, size_t band, size_t end) {
    const Vec2 own = BandNormal(lathe, band);
    if (lathe.shading == EShading::Flat)
        return own;
    const bool smooth = lathe.shading == EShading::Smooth;
    const size_t bands = lathe.profile.size() - 1, point = band + end;
    // A profile that ends where it began, like that of a torus, has no ends; its last band borders
    // on its first.
    const bool closed = glm::distance(lathe.profile.front(), lathe.profile.back()) < 1e-4f;
    if (!closed && (point == 0 || point == bands)) {
        // At a blunt pole the normal points straight up or down, so all sides agree there. A steep
        // tip keeps the slanted normal of its band unless the shading is smooth.
        const bool bluntPole = lathe.profile[point].x < 1e-4f && (smooth || std::abs(own.y) > .85f);
        return bluntPole ? Vec2(0, own.y) : own;
    }
    // Adding `bands` before the modulo keeps the step below band 0 from wrapping; it lands on the
    // last band.
    const Vec2 neighbour = BandNormal(lathe, (end ? band + 1 : band + bands - 1) % bands);
    // Creased shading joins bands that turn by less than about 53 degrees. The side and lid of a
    // cylinder, at 90 degrees, keep a hard edge.
    return smooth || glm::dot(own, neighbour) > .6f ? own + neighbour : own;
}

Vec3 Turned(Vec2 point, Vec2 heading) {
    return {point.x * heading.x, point.y, point.x * heading.y};
}

/// Where the sides begin and end, as sine and cosine. Whole turns show a flat side, not an edge, to the front.
std::vector<Vec2> Headings(int sides, float arc) {
    const float step = glm::radians(arc) / float(sides);
    // A partial arc is centred on +Z: 180 degrees run from -90 to 90. A whole turn starts half a
    // side early, so that the first side is centred on +Z.
    const float start = arc < 360 ? -glm::radians(arc) / 2 : -step / 2;
    std::vector<Vec2> headings;
    // One heading more than there are sides; on a whole turn the last repeats the first.
    for (int i = 0; i <= sides; ++i)
        headings.emplace_back(std::sin(start + step * float(i)), std::cos(start + step * float(i)));
    return headings;
}

/// The rings of a rod: each lies across the bend at its point, and none twists against the one before it.
std::vector<std::vector<Corner>> Rings(const Rod& rod) {
    const size_t last = rod.path.size() - 1;
    const auto stretch = [&](size_t i) { return glm::normalize(rod.path[i + 1] - rod.path[i]); };
    const std::vector<Vec2> headings = Headings(rod.sides, 360);
    std::vector<std::vector<Corner>> rings(rod.path.size());
    // Any start will do that is not nearly parallel to the first stretch, as little would be left
    // of it after the projection below.
    Vec3 across = std::abs(stretch(0).x) < .9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 before = stretch(i ? i - 1 : 0), after = stretch(std::min(i, last - 1));
        // At both ends the two stretches are the same, so the ring stands square to the path. The
        // path must not double back on itself, or the sum vanishes.
        const Vec3 bend = glm::normalize(before + after);
        across = glm::normalize(across - before * glm::dot(across, before));
        const float radius = glm::mix(rod.radius, rod.endRadius, float(i) / float(last));
        for (Vec2 heading : headings) {
            const Vec3 spoke = across * heading.x + glm::cross(before, across) * heading.y;
            // Slides the spoke along the incoming stretch into the plane of the bend, which keeps
            // that stretch at its full thickness. At a right angle the outermost spoke grows to
            // 1.41 times its length.
            const Vec3 mitred = spoke - before * glm::dot(spoke, bend) / glm::dot(before, bend);
            rings[i].push_back({rod.path[i] + mitred * radius, mitred});
        }
        // Mirrors the direction in the plane of the bend. It was square to the incoming stretch
        // and is now square to the outgoing one, without added twist.
        across -= 2 * glm::dot(across, bend) * bend;
    }
    return rings;
}

void AddCap(MeshBuilder& mesh, const std::vector<Corner>& ring, Vec3 outward, Rgb colour) {
    std::vector<Vec3> points;
    // Skips the first corner, which the last one repeats.
    for (size_t i = 1; i < ring.size(); ++i)
        points.push_back(ring[i].position);
    mesh.AddFace(points, outward, colour);
}

std::vector<std::array<Vec3, 3>> Icosahedron() {
    std::vector<Vec3> points;
    for (float a : {-1.f, 1.f}) {
        for (float b : {-glm::golden_ratio<float>(), glm::golden_ratio<float>()})
            points.insert(points.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
    }
    // Edges are 2 long and the next larger distance is about 3.24, so 2.1 tells neighbours apart
    // from the rest.
    const auto joined = [&](size_t a, size_t b) { return glm::distance(points[a], points[b]) < 2.1f; };
    std::vector<std::array<Vec3, 3>> faces;
    for (size_t a = 0; a < points.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            for (size_t c = 0; c < b; ++c) {
                // The loops keep a > b > c, so each of the 20 faces turns up once. Its winding is
                // arbitrary; AddFace settles that.
                if (joined(a, b) && joined(b, c) && joined(a, c))
                    faces.push_back({glm::normalize(points[a]), glm::normalize(points[b]), glm::normalize(points[c])});
            }
        }
    }
    return faces;
}

} // namespace

std::vector<Vec2> ArcProfile(Vec2 centre, float radius, float from, float to, int bands) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        // Angle 0 points away from the axis and 90 up. Rising angles make BandNormal point out of
        // the arc.
        const float angle = glm::radians(glm::mix(from, to, float(i) / float(bands)));
        profile.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return profile;
}

void Draw(MeshBuilder& mesh, const Lathe& lathe, Colours colours) {
    const std::vector<Vec2> headings = Headings(lathe.sides, lathe.arc);
    for (size_t band = 0; band + 1 < lathe.profile.size(); ++band) {
        const std::array normals{EndNormal(lathe, band, 0), EndNormal(lathe, band, 1)};
        for (size_t side = 0; side + 1 < headings.size(); ++side) {
            const Vec2 middle = glm::normalize(headings[side] + headings[side + 1]);
            const auto corner = [&](size_t end, size_t edge) {
                const Vec2 heading = headings[side + edge];
                // Flat sides take the heading of their middle at both edges; otherwise each edge
                // has its own, and neighbouring sides blend.
                return Corner{Turned(lathe.profile[band + end], heading),
                              Turned(normals[end], lathe.shading == EShading::Flat ? middle : heading)};
            };
            mesh.AddPolygon({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)},
                            colours[(lathe.stripes ? side : band) % colours.size()]);
        }
    }
    mesh.CloseShape();
}

void Draw(MeshBuilder& mesh, const Rod& rod, Colours colours) {
    const auto rings = Rings(rod);
    const size_t last = rings.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        for (size_t k = 0; k < size_t(rod.sides); ++k)
            mesh.AddPolygon({rings[i][k], rings[i][k + 1], rings[i + 1][k + 1], rings[i + 1][k]},
                            colours[i % colours.size()]);
    }
    AddCap(mesh, rings[0], rod.path[0] - rod.path[1], colours[0]);
    // The end cap takes the colour of the last stretch, which is one less than the number of the
    // last ring. With an end radius of 0 the cap has no area and adds nothing.
    AddCap(mesh, rings[last], rod.path[last] - rod.path[last - 1], colours[(last - 1) % colours.size()]);
    mesh.CloseShape();
}

void Draw(MeshBuilder& mesh, const Clump& clump, Rgb colour) {
    static const auto faces = Icosahedron();
    // The seed only turns the ball, which is enough to show other facets.
    const MeshBuilder::Placement turned(mesh, glm::rotate(Mat4(1), .6f + 1.7f * float(clump.seed), {.5f, .8f, .33f}));
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) { mesh.AddFace({a, b, c}, a, colour); };
    for (const auto& [a, b, c] : faces) {
        if (clump.rough) {
            facet(a, b, c);
            continue;
        }
        // Midpoints are pushed out onto the unit sphere, giving 80 facets instead of 20. Faces
        // that share an edge compute the same midpoint, so no gap opens.
        const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        facet(a, ab, ca);
        facet(b, bc, ab);
        facet(c, ca, bc);
        facet(ab, bc, ca);
    }
    mesh.CloseShape();
}

} // namespace bake
