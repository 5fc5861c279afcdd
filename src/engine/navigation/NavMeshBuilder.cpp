/*
 * Turns flat outlines into the polygon data of a navigation mesh with Recast. The areas are
 * rasterised into cells, then cover, obstacles, the agent's radius and the reach from home each
 * alter those cells in place, and what is left is traced into polygons. The order matters, since
 * each stage sees what the ones before it left. A failed check throws, and the owning pointers
 * free the Recast objects on the way out.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/navigation/NavMesh.h"

#include <Recast.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr float kCellSize = NavMesh::kCellSize;
constexpr int kHeadroom = 4;    ///< In cells.
constexpr int kAgentRadius = 1; ///< In cells.
// Sixteen cells of 0.25 by 0.25 make one square unit.
constexpr int kMinIslandCells = 16;
constexpr float kMaxEdgeError = 1.3f; ///< In cells.
constexpr int kMaxEdgeCells = 80;

// The deleter is a plain function pointer, so each owner must be given the free function that
// matches its allocation.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(std::string("navigation mesh: ") + what);
}

/// The x, y, z triples that Recast takes.
std::vector<float> Triples(const GroundOutline& outline) {
    std::vector<float> triples;
    for (Vec2 point : outline)
        triples.insert(triples.end(), {point.x, 0, point.y});
    return triples;
}

Owned<rcHeightfield> Rasterise(rcContext& context, const std::vector<GroundOutline>& areas) {
    // The bounds start inside out, so that a plan without areas, or with areas that have no width
    // or depth, fails the check below. The height runs from 0 to 2, which is eight cells.
    Vec3 low(INFINITY, 0, INFINITY), high(-INFINITY, 2, -INFINITY);
    for (const GroundOutline& area : areas) {
        for (Vec2 point : area) {
            low = glm::min(low, Vec3(point.x, 0, point.y));
            high = glm::max(high, Vec3(point.x, 0, point.y));
        }
    }
    Require(low.x < high.x && low.z < high.z, "there is no walkable area");

    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, kCellSize, kCellSize),
            "out of memory");
    for (const GroundOutline& area : areas) {
        const std::vector<float> corners = Triples(area);
        // A fan around the first corner: four points give the triangles 0, 1, 2 and 0, 2, 3. This
        // covers the outline exactly because it is convex, and fewer than three points add
        // nothing.
        for (size_t i = 2; i < area.size(); ++i)
            rcRasterizeTriangle(&context, &corners[0], &corners[3 * i - 3], &corners[3 * i], RC_WALKABLE_AREA, *field);
    }
    return field;
}

/// Gives every cell whose centre lies inside `outline` that area, whatever it had before. Recast's own marking leaves
/// cells that are null already as they are, so it could not open again what an earlier cover closed.
void Lay(const GroundOutline& outline, unsigned char area, rcCompactHeightfield& cells) {
    if (outline.size() < 3)
        return;
    Vec2 low(INFINITY), high(-INFINITY);
    for (Vec2 point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec2 origin(cells.bmin[0], cells.bmin[2]);
    // Both ends are clamped to the grid. An outline wholly outside it leaves the first cell beyond
    // the last, so the loops do not run.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((low - origin) / kCellSize)), glm::ivec2(0));
    const glm::ivec2 last =
        glm::min(glm::ivec2(glm::floor((high - origin) / kCellSize)), glm::ivec2(cells.width - 1, cells.height - 1));
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            // Cell 4 is tested at its centre, (4 + 0.5) * 0.25 = 1.125 from the origin.
            if (!IsInside(outline, origin + (Vec2(x, z) + 0.5f) * kCellSize))
                continue;
            const rcCompactCell& cell = cells.cells[x + z * cells.width];
            // A cell without ground has a count of 0, so cover can open closed ground again but
            // adds none where no area was rasterised.
            std::fill_n(cells.areas + cell.index, cell.count, area);
        }
    }
}

/// Obstacles are marked rather than rasterised, so their tops never become islands to stand on.
Owned<rcCompactHeightfield> WalkableCells(rcContext& context, const NavMeshPlan& plan) {
    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // The heightfield is a temporary that lives until this statement ends, just long enough for
    // the compact one to be built from it.
    Require(rcBuildCompactHeightfield(&context, kHeadroom, 1, *Rasterise(context, plan.areas), *cells),
            "out of memory");
    for (const auto& [outline, walkable] : plan.cover)
        Lay(outline, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *cells);
    // Obstacles come after the cover, so cover that opens ground cannot open an obstacle. The
    // range from -1 to 2 encloses the ground at height 0.
    for (const GroundOutline& obstacle : plan.obstacles)
        rcMarkConvexPolyArea(&context, Triples(obstacle).data(), int(obstacle.size()), -1, 2, RC_NULL_AREA, *cells);
    // Shrinking comes last so that the margin of one cell, 0.25, is kept from obstacles and closed
    // cover as well as from the outer edge.
    Require(rcErodeWalkableArea(&context, kAgentRadius, *cells), "out of memory");
    return cells;
}

/// Someone put down in a closed yard could never leave it, so closed yards are no part of the mesh.
void KeepConnectedTo(Vec2 home, rcCompactHeightfield& cells) {
    // A home 3.1 from the low edge falls into cell 12, as 3.1 / 0.25 is 12.4.
    const int homeX = int((home.x - cells.bmin[0]) / kCellSize), homeZ = int((home.y - cells.bmin[2]) / kCellSize);
    Require(homeX >= 0 && homeX < cells.width && homeZ >= 0 && homeZ < cells.height, "home lies outside every area");

    std::vector<unsigned char> kept(size_t(cells.spanCount), RC_NULL_AREA);
    std::vector<glm::ivec2> open;
    // Takes in a cell that is walkable and not yet kept. Marking it before it is put on the stack
    // means that it goes there once, so the flood ends. Looking at the first span is enough,
    // because all ground lies at one height.
    const auto visit = [&](int x, int z) {
        if (x < 0 || z < 0 || x >= cells.width || z >= cells.height)
            return;
        const rcCompactCell& cell = cells.cells[x + z * cells.width];
        if (cell.count == 0 || kept[cell.index] != RC_NULL_AREA || cells.areas[cell.index] == RC_NULL_AREA)
            return;
        kept[cell.index] = RC_WALKABLE_AREA;
        open.emplace_back(x, z);
    };
    visit(homeX, homeZ);
    // This also fails for a home that stands on an area but in the margin that was taken off its
    // edge.
    Require(!open.empty(), "home is not on walkable ground");
    while (!open.empty()) {
        const glm::ivec2 at = open.back();
        open.pop_back();
        // Cells are joined by their sides alone; ground that touches at a corner does not count as
        // connected.
        for (int side = 0; side < 4; ++side)
            visit(at.x + rcGetDirOffsetX(side), at.y + rcGetDirOffsetY(side));
    }
    std::ranges::copy(kept, cells.areas);
}

Owned<rcPolyMesh> Polygons(rcContext& context, rcCompactHeightfield& cells) {
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each call works on the result of the one before it, and the first failure skips the rest.
    Require(rcBuildDistanceField(&context, cells) && rcBuildRegions(&context, cells, 0, kMinIslandCells, 400) &&
                rcBuildContours(&context, cells, kMaxEdgeError, kMaxEdgeCells, *contours) &&
                rcBuildPolyMesh(&context, *contours, NavMesh::kMaxCorners, *polygons),
            "the walkable ground cannot be divided into polygons");
    return polygons;
}

// Corners are three whole numbers each, counted in cells from the origin, so an x of 8 lies 2
// units from it. A polygon takes two runs of `nvp` entries, its corners and then its neighbours,
// which makes 12 with six corners. The origin's height is left out because the ground is flat.
Value Write(const rcPolyMesh& mesh) {
    return Value::Map({{"origin", Value::List({double(mesh.bmin[0]), double(mesh.bmin[2])})},
                       {"corners", Value::BlobOf(std::vector(mesh.verts, mesh.verts + 3 * mesh.nverts))},
                       {"polygons", Value::BlobOf(std::vector(mesh.polys, mesh.polys + 2 * mesh.nvp * mesh.npolys))}});
}

} // namespace

// By the number of its edges crossed on the way out towards +x.
bool IsInside(const GroundOutline& outline, Vec2 point) {
    bool inside = false;
    // `j` trails `i` by one and starts at the last point, which closes the outline. An empty
    // outline never enters the loop and holds no point.
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // The first test passes for an edge with one end above the point and the other not, so a
        // corner shared by two edges is not counted twice and the division is never by zero. For a
        // square from 0 to 4 and the point (1, 2), the edge at x = 4 is crossed and the one at x =
        // 0 is not: one crossing, inside.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Value BuildNavMesh(const NavMeshPlan& plan) {
    rcContext context(false);
    const auto cells = WalkableCells(context, plan);
    KeepConnectedTo(plan.home, *cells);
    Value data = Write(*Polygons(context, *cells));
    Value cover = Value::List();
    // The order of the plan is kept, since later cover overrides what lies under it.
    for (const auto& [outline, walkable] : plan.cover)
        cover.Append(Value::List({Value::BlobOf(outline), walkable}));
    data.Set("cover", std::move(cover));
    return data;
}

} // namespace engine
