/*
 * Builds a level's navigation mesh and picks escape points on it. Plan gathers one broad strip for
 * each leg of the route, then the deep water and the footprints of props that touch those strips.
 * BuildWalkways hands the plan's fingerprint to the cache along with the slow step that makes the
 * mesh. DefaultEscapes works on a finished mesh, so it comes after.
 */
#include "bake/level/Walkways.h"

#include "bake/level/Sea.h"
#include "engine/formats/Json.h"

namespace bake {
namespace {

constexpr float kReachBehind = 24;
constexpr float kReachAhead = 60;
constexpr float kReachNear = 24;
constexpr float kReachOut = 46;
constexpr float kEscapeSpacing = 25;
// Has to stay within kReachNear: at 21 out on the near side the probes lie 3 inside the strip's
// edge at 24.
constexpr float kEscapeOut = -21;

// The strips come first, because the later loops keep only what touches `walkable`.
NavMeshPlan Plan(const Level& level) {
    NavMeshPlan plan{.home = level.route.Points().front().position};
    Region walkable;
    for (const Leg& leg : level.route.Legs()) {
        plan.areas.push_back(leg.Strip({-kReachBehind, -kReachNear}, {leg.length + kReachAhead, kReachOut}));
        walkable.Add(plan.areas.back());
    }
    for (GroundCover& cover : DeepWater(level).Cover()) {
        if (walkable.Touches(cover.outline))
            plan.cover.push_back(std::move(cover));
    }
    for (const Prop& prop : level.layout.props) {
        // A thin fence or post would slip between the cells.
        if (const Outline footprint = prop.Footprint(); walkable.Touches(footprint))
            plan.obstacles.push_back(Grown(footprint, 0.13f));
    }
    return plan;
}

// The marks after each outline and list keep the same bytes from meaning two plans: an outline
// moved from the areas to the obstacles changes the result.
std::string Fingerprint(const NavMeshPlan& plan) {
    std::string bytes = std::to_string(kNavMeshRecipe);
    for (const auto* outlines : {&plan.areas, &plan.obstacles}) {
        for (const Outline& outline : *outlines)
            bytes += Value::BlobOf(outline).AsBlob() + ';';
        bytes += '|';
    }
    for (const GroundCover& cover : plan.cover)
        bytes += Value::BlobOf(cover.outline).AsBlob() + (cover.walkable ? '+' : '-');
    return bytes;
}

} // namespace

Value BuildWalkways(const Bakery& bakery, const Level& level) {
    const NavMeshPlan plan = Plan(level);
    return ParseCbor(bakery.Cached("walkways-" + level.name, Fingerprint(plan), [&] {
        try {
            return ToCbor(BuildNavMesh(plan));
        } catch (const std::runtime_error& error) {
            throw ContentError(error.what(), level.place);
        }
    }));
}

std::vector<Spot> DefaultEscapes(const Level& level, const NavMesh& mesh) {
    const DeepWater water(level);
    std::vector<Spot> escapes;
    // Runs one spacing past the length, so the last probe is at or beyond the end: a route of 110
    // is probed from 0 to 125.
    for (float along = 0; along < level.route.Length() + kEscapeSpacing; along += kEscapeSpacing) {
        Frame frame = Route::AxesOf(level.route.LegAt(along)).Moved({along, kEscapeOut});
        if (const auto spot = mesh.Nearest(Lifted(frame.origin), kReachNear);
            spot && !water.Contains(Flat(spot->position))) {
            // Only the origin moves to the mesh; the axes stay those of the leg.
            frame.origin = Flat(spot->position);
            escapes.push_back({frame, level.place});
        }
    }
    return escapes;
}

} // namespace bake
