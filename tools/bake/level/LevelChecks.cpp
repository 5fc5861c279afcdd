/*
 * Tests a laid-out level against its navigation mesh and the design tables, and names each problem
 * with its place in the content. `CheckLevel` makes one `Checker` and runs it once. It first
 * indexes the pieces by id, then tests each piece, and then the ground, the walkers and the road.
 * These tests go through `Report`, so a failed one is recorded and the next still runs.
 * `CheckLevelScene` works on the expanded scene instead and throws at the first thing it misses,
 * while `CheckEveryLevelHasAFile` makes a separate attempt for each row.
 */
#include "bake/level/LevelChecks.h"

#include "bake/Templates.h"
#include "bake/level/LootTemplate.h"
#include "bake/level/Sea.h"
#include "bake/level/View.h"
#include "bake/tables/DesignTables.h"

namespace bake {
namespace {

/// The car's front bar, and a little.
constexpr float kLaneHalfWidth = 1.9f;
constexpr float kLaneReach = 4;
// How far a point may be from the mesh and still count as on it: just enough for rounding.
constexpr float kOnTheMesh = 0.01f;
/// A robber who lands in scenery is put on the mesh when he gets up: by no more than this, where fever aims.
constexpr float kFeverSlack = 4;
/// How finely a walker's path is looked along for deep water.
constexpr float kPathStep = 0.5f;

constexpr std::string_view kCarTemplate = "bundled/Prefab/Car/QX - Prefab - Car Root";
// Each of these must be in the expanded scene exactly once, at whatever depth.
constexpr std::string_view kControllers[] = {"GameController",      "GameSceneController",
                                             "RoadPointController", "CarController",
                                             "FireController",      "Floor",
                                             "BootyController",     "BigBootyController",
                                             "RoadBlockController", "CarryPrefectController",
                                             "PoliceController",    "PedestrianController",
                                             "DropItemController",  "FeverController",
                                             "BossController",      "CameraRoot",
                                             "GuideController"};

// Holds references to the level and the mesh, and pointers to the level's pieces, so it must not
// outlive the call that makes it.
class Checker {
public:
    // The lane and the deep water are worked out once here, because the tests ask about them for
    // many points and outlines.
    Checker(Bakery& bakery, const Level& level, const NavMesh& mesh)
        : m_bakery(bakery), m_level(level), m_layout(level.layout), m_mesh(mesh),
          m_lane(level.route.Lane(kLaneHalfWidth, kLaneReach)), m_water(level) {}

    bool Run() {
        if (m_layout.pieces.empty())
            Report("a level needs loot", m_level.place);
        // `emplace` keeps the first piece of an id and leaves later ones out, so the message can
        // name the piece that already has it.
        for (const Piece& piece : m_layout.pieces) {
            if (const auto [first, isNew] = m_byId.emplace(piece.id, &piece); !isNew)
                Report(fmt::format("the id {} is taken by {} in line {}", piece.id, first->second->kind->name,
                                   first->second->place.line),
                       piece.place);
        }
        // This needs a loop of its own: a piece may need one that comes later in the list, so
        // every id must be indexed before any prerequisite is followed.
        for (const Piece& piece : m_layout.pieces) {
            // A carried piece starts in a pedestrian's hands, so its slots say nothing about
            // reach. `CheckOtherPlaces` tests his path instead.
            if (!piece.carrier)
                CheckReach(piece.Slots(), "a carrier slot of " + piece.Name(), piece.place);
            CheckPrerequisites(piece);
            CheckWhatLiesOn(piece);
            CheckLane(piece);
            CheckInView(piece);
        }
        CheckShallows();
        CheckOtherPlaces();
        CheckRoad();
        return m_isSound;
    }

private:
    // The lambda does nothing but throw, so what is stored here is the result of a failed attempt.
    // Throwing inside `Attempt` lets the caller go on with its next test.
    void Report(const std::string& message, SourcePlace place) {
        m_isSound = m_bakery.Attempt([&] { throw ContentError(message, place); });
    }

    /// The mesh holds only what is connected to the road, and no deep water. Water is named first, as the likelier
    /// slip and the plainer mend.
    void CheckReach(const std::vector<Vec2>& points, const std::string& what, SourcePlace place) {
        // One wet point is enough, and a call makes one report at most. An empty list of points
        // passes both tests.
        if (std::ranges::any_of(points, [&](Vec2 point) { return m_water.Contains(point); }))
            Report(what + " is in deep water: lay a pier or a deck under it, or move it ashore", place);
        else if (!std::ranges::all_of(
                     points, [&](Vec2 point) { return m_mesh.Nearest(Lifted(point), kOnTheMesh).has_value(); }))
            Report(what + " cannot be reached from the road", place);
    }

    // `CheckReach` takes the path's own points, and the loop looks only at what lies between them.
    // A stretch 2 long has 4 steps and is sampled at 0.5, 1 and 1.5. One shorter than 1 has no
    // sample between its ends. The first wet sample ends the check, so a long wade is reported
    // once.
    void CheckPath(const std::vector<Vec2>& path, SourcePlace place) {
        CheckReach(path, "a path point", place);
        for (size_t i = 1; i < path.size(); ++i) {
            const int steps = int(glm::distance(path[i - 1], path[i]) / kPathStep);
            for (int step = 1; step < steps; ++step) {
                if (const Vec2 point = glm::mix(path[i - 1], path[i], float(step) / float(steps));
                    m_water.Contains(point))
                    return Report(
                        fmt::format("a path wades through deep water at x {:.0f}, z {:.0f}", point.x, point.y), place);
            }
        }
    }

    /// The piece and all that must be lifted before it; the piece is there twice if it waits for itself.
    std::vector<const Piece*> WithPrerequisites(const Piece& piece) const {
        // The list grows while it is walked, which follows the needs of needs to any depth. The
        // loop goes by index because `push_back` may move the elements.
        std::vector<const Piece*> pieces{&piece};
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (int id : pieces[i]->needs) {
                const auto needed = m_byId.find(id);
                // The search skips the first entry, so the piece itself can be added once more,
                // and no other piece twice. If A needs B and B needs A, the list becomes A, B, A
                // and then stops growing. That bound is what ends the loop on a cycle. Ids that no
                // piece has are passed over here, as `CheckPrerequisites` reports them.
                if (needed != m_byId.end() &&
                    std::find(pieces.begin() + 1, pieces.end(), needed->second) == pieces.end())
                    pieces.push_back(needed->second);
            }
        }
        return pieces;
    }

    void CheckPrerequisites(const Piece& piece) {
        for (int id : piece.needs) {
            // The existence test comes first because `at` throws for an unknown id. The second
            // test fails for a loose piece that needs a part of a big loot, the other way round,
            // and for parts of two different ones.
            if (!m_byId.contains(id))
                Report(fmt::format("{} needs the id {}, which no piece has", piece.Name(), id), piece.place);
            else if (m_byId.at(id)->bigLoot != piece.bigLoot)
                Report(fmt::format("{} needs {}, so both or neither must be parts of one big loot", piece.Name(),
                                   m_byId.at(id)->Name()),
                       piece.place);
        }
        // A second entry for the piece means that its chain of needs leads back to it, directly or
        // through others.
        if (std::ranges::count(WithPrerequisites(piece), &piece) > 1)
            Report(piece.Name() + " waits for itself", piece.place);
    }

    void CheckWhatLiesOn(const Piece& piece) {
        const Outline outline = Placed(piece.kind->shape->outline, piece.frame);
        // The top of the model as it stands in the level, not of its collider, which may be
        // higher.
        const float top = piece.frame.height + piece.kind->shape->bounds.max.y;
        for (const Piece& other : m_layout.pieces) {
            // Another piece lies on this one when its foot is between the two heights and its
            // origin is inside the outline. On a piece at height 0 with its top at 0.8, feet above
            // 0.05 and below 0.9 count. The lower bound leaves out neighbours on the same ground,
            // and the piece itself.
            const bool liesOnIt = other.frame.height > piece.frame.height + 0.05f && other.frame.height < top + 0.1f &&
                                  !piece.carrier && Overlap(outline, {other.frame.origin});
            // Only a direct need counts: one that is reached through a third piece is still
            // reported.
            if (liesOnIt && std::ranges::count(piece.needs, other.id) == 0)
                Report(fmt::format("{} lies on {}: put it in its `top` or `needs`", other.Name(), piece.Name()),
                       piece.place);
        }
    }

    // Only loot that can be in the car's way matters here, wherever `Whereabouts` says it may be.
    void CheckLane(const Piece& piece) {
        if (std::ranges::none_of(m_layout.Whereabouts(piece),
                                 [&](const Outline& place) { return m_lane.Touches(place); }))
            return;
        const int force = m_bakery.Shared<LootKinds>().StartingForce();
        // What must be lifted first blocks the road just as surely, so the whole chain is tested.
        // Each weight is compared on its own, not as a sum: with a force of 6, two pieces of 5
        // pass and one of 7 is reported.
        for (const Piece* lifted : WithPrerequisites(piece)) {
            if (lifted->kind->weight > force)
                Report(fmt::format("{} would stop the car for good: {} weighs {} and the starting crew lifts {}",
                                   piece.Name(), lifted->Name(), lifted->kind->weight, force),
                       piece.place);
        }
    }

    /// A piece that only ever shows at an edge of the screen, or under the HUD, cannot be seen for what it is.
    void CheckInView(const Piece& piece) {
        // Carried loot moves with its pedestrian, so it has no fixed spot to judge.
        if (piece.carrier)
            return;
        const float top = piece.frame.height + piece.kind->shape->bounds.max.y;
        // The bubble is tested above the head and the hand at the foot. The loop below adds the
        // corners of the piece's extent at both heights, so that the marks enclose all of it.
        std::vector<ScreenMark> marks{{Lifted(piece.frame.origin, top + kHeadRoom), kBubble},
                                      {Lifted(piece.frame.origin, piece.frame.height), kHand}};
        for (Vec2 corner : piece.Extent()) {
            marks.push_back({Lifted(corner, piece.frame.height), {}});
            marks.push_back({Lifted(corner, top), {}});
        }
        if (const auto screen = ScreenThatCuts(m_level.route, marks))
            Report(fmt::format("{} never shows whole on a {} screen, with its bubble and the hint's hand, clear of "
                               "the HUD: move it further from the edges",
                               piece.Name(), *screen),
                   piece.place);
    }

    /// Shallow water looks like water, so people stand only on what is laid over it; without that it is a slip.
    void CheckShallows() {
        const std::vector<Patch>& patches = m_layout.patches;
        for (auto patch = patches.begin(); patch != patches.end(); ++patch) {
            const Outline edge = patch->Edge();
            // Later patches lie over earlier ones, so only those after this one are searched. Sand
            // listed before the shallows does not count. Any overlap is enough, as the patch need
            // not be covered whole.
            if (patch->surface->shallow && std::none_of(patch + 1, patches.end(), [&](const Patch& over) {
                    return !over.surface->IsWater() && Overlap(over.Edge(), edge);
                }))
                Report("nobody stands in shallow water: lay sand, a pier or a deck over it where people walk",
                       patch->place);
        }
    }

    void CheckOtherPlaces() {
        // The slots of the single parts have been tested with the other pieces, which leaves the
        // spot at the whole's origin where the boss takes hold.
        for (const BigLoot& whole : m_layout.bigLoot)
            CheckReach({whole.frame.origin}, "the boss's spot", whole.place);
        for (const auto* walkers : {&m_layout.officers, &m_layout.pedestrians}) {
            for (const Walker& walker : *walkers)
                CheckPath(walker.path, walker.place);
        }
        for (const Spot& escape : m_level.escapes)
            CheckReach({escape.frame.origin}, "an escape point", escape.place);
    }

    void CheckRoad() {
        for (const Prop& prop : m_layout.props) {
            if (m_lane.Touches(prop.Footprint()))
                Report(prop.shape->mesh + " stands in the car's lane", prop.place);
        }
        // The car does not stop at the last point, so fever never fires from there.
        for (const RoutePoint& point : std::span(m_level.route.Points()).first(m_level.route.Points().size() - 1)) {
            // Both a wide miss and a hole in the mesh show up as no mesh point within the slack.
            // The first such end returns from the whole method, so a level gets one report of this
            // kind, and a test added below this loop would be skipped after it.
            for (Vec2 end : point.FeverLine(point.position)) {
                if (!m_mesh.Nearest(Lifted(end), kFeverSlack))
                    return Report(fmt::format("fever fires at x {:.0f}, z {:.0f}, where there is no ground to walk on",
                                              end.x, end.y),
                                  PlaceOfSceneryAt(end));
            }
        }
    }

    // Blames the first prop whose footprint covers the point, as that is the line to edit. Where
    // no prop stands, the route itself is named.
    SourcePlace PlaceOfSceneryAt(Vec2 point) const {
        const auto prop =
            std::ranges::find_if(m_layout.props, [&](const Prop& prop) { return Overlap(prop.Footprint(), {point}); });
        return prop != m_layout.props.end() ? prop->place : m_level.route.Place();
    }

    Bakery& m_bakery;
    const Level& m_level;
    const Layout& m_layout;
    const NavMesh& m_mesh;
    Region m_lane;
    DeepWater m_water;
    // The first piece of each id. The pointers lead into the layout's own list, which must not
    // change while the checker lives.
    std::map<int, const Piece*> m_byId;
    // Written only by `Report`, and what `Run` returns.
    bool m_isSound = true;
};

// Goes down through all children, and each object adds one if it has the component. Components
// that come from a template are counted only once the scene has been expanded.
int CountComponents(const Value& objects, std::string_view type) {
    int count = 0;
    for (const Value& object : objects.Items())
        count += object.Has(type) + CountComponents(object["children"], type);
    return count;
}

} // namespace

bool CheckLevel(Bakery& bakery, const Level& level, const NavMesh& mesh) {
    return Checker(bakery, level, mesh).Run();
}

void CheckLevelScene(Bakery& bakery, const Value& objects, SourcePlace place) {
    for (std::string_view controller : kControllers) {
        // None and two are both wrong, so the message gives the number found.
        if (const int count = CountComponents(objects, controller); count != 1)
            throw ContentError(fmt::format("a level needs one {}, and this has {}", controller, count), place);
    }
    if (CountComponents(objects, "RoadPoint") < int(game::RoadPointController::kFewestPoints))
        throw ContentError("the route needs at least three points", place);
    // The car is looked up in the template library and not in the scene, since the level's own
    // objects do not include it.
    if (!bakery.Shared<TemplateLibrary>().Has(std::string(kCarTemplate)))
        throw ContentError(fmt::format("a level needs a car, and there is no template {}", kCarTemplate), place);
}

void CheckEveryLevelHasAFile(Bakery& bakery, const std::vector<ContentFile>& files) {
    const DesignTables& tables = bakery.Shared<DesignTables>();
    for (const game::LEVEL_DATA& row : tables.Rows<game::LEVEL>()) {
        // An attempt for each row, so that one missing file does not hide the next.
        bakery.Attempt([&] {
            if (std::ranges::count(files, std::string(row.SCENE_NAME), &ContentFile::name) == 0)
                throw ContentError("there is no levels/" + row.SCENE_NAME + ".yaml", tables.PlaceOf("LEVEL", row.ID));
        });
    }
}

} // namespace bake
