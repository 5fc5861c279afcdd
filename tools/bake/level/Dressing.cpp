/*
 * Fills a level's surroundings with scenery without blocking play or the view of it. The
 * constructor first reserves regions for the road, the open field and what is already placed. Rows
 * then repeat a group along each leg, and scatters try jittered grid points; whatever is accepted
 * is added to both the layout and the taken region, so later candidates avoid it. All random
 * choices come from one generator seeded with the level's name, which makes the result repeatable
 * but dependent on the order of entries.
 */
#include "bake/level/Dressing.h"

#include "bake/level/LayoutReader.h"
#include "bake/level/Sea.h"
#include "bake/level/View.h"

#include <random>

namespace bake {
namespace {

constexpr float kViewMargin = 14;
constexpr float kBeyondTheEnds = 190;
constexpr float kFieldBeyondTheEnds = 14;
/// Rows beyond this keep their distance from the field on a leg where that is deeper.
constexpr float kUsualFieldDepth = 20;
constexpr float kRoomRoundLoot = 1.3f;
/// Things narrow toward the top, so they hide less than their whole height would.
constexpr float kHidingShare = 0.65f;
/// Scattered things may stand in each other's crowns.
constexpr float kScatterCore = 0.6f;
constexpr float kShoreMargin = 3;

class Dresser {
public:
    Dresser(Level& level, const LevelKit& kit)
        : m_level(level), m_kit(kit), m_view(GroundInView(level.route, kViewMargin)) {
        std::seed_seq seed(level.name.begin(), level.name.end());
        m_random.seed(seed);
        ReserveRoad();
        ReserveFeverLines();
        ReserveWhatIsPlaced();
        if (level.shore) {
            // The two regions begin 3 before and 3 beyond the shore. With a shore at 40 they start
            // at 37 and 43, and the strip between them gets neither land things nor floating ones.
            // Without a shore both stay empty.
            m_wet = BeyondTheRoad(level.route, *level.shore - kShoreMargin);
            m_afloat = BeyondTheRoad(level.route, *level.shore + kShoreMargin);
        }
    }

    // The entry is a copy because the row's own keys are taken out before LayoutReader sees the
    // rest.
    void AddRow(Value entry) {
        const float every = entry.Take("every").AsFloat();
        const bool onPavement = Read(entry.Take("onPavement"), false);
        if (!(every >= 1))
            entry.Fail("`every` is at least 1");
        // A row at 24 on a leg whose field is 26 deep moves out by 6 to 30, keeping its distance
        // of 4 from the field. Rows within the usual depth stay put.
        const bool isBeyondField = Read<Vec2>(entry["at"]).y > kUsualFieldDepth;
        size_t turn = m_random() % 16;
        for (const Leg& leg : m_level.route.Legs()) {
            // Rows run on past the corners, to fill their outer sides.
            const Vec2 extent = m_level.route.Extent(leg, kBeyondTheEnds) + Vec2(-1, 1) * (onPavement ? 0.f : 60.f);
            const float shift = isBeyondField ? leg.fieldDepth - kUsualFieldDepth : 0;
            // Groups stand at whole multiples of `every` in the leg's own frame: with an extent
            // from -205 and a step of 10, the first is at -200.
            for (float step = std::ceil(extent.x / every); step * every < extent.y; ++step) {
                Layout group;
                // `turn` advances even if the group is then refused, so a refusal does not
                // renumber the groups after it.
                LayoutReader(m_kit, Value(), group).ReadWithin(leg.frame.Moved({step * every, shift}), entry, turn++);
                if (Fits(group, onPavement))
                    Take(group);
            }
        }
    }

    void AddScatter(const Value& entry) {
        entry.AllowKeys({"scenery", "spacing", "distance", "scale", "yaw", "solid", "afloat"});
        const float spacing = entry.Require("spacing").AsFloat();
        if (!(spacing >= 1) || entry["scenery"].Size() == 0)
            entry.Fail("a scatter needs a list of scenery and a spacing of at least 1");
        const Rect area = m_view.Bounds();
        for (float x = area.min.x; x < area.max.x; x += spacing) {
            // The jitter covers 0.8 of a cell: with a spacing of 10, neighbouring points fall in 0
            // to 8 and 10 to 18. Braces fix the order of the two draws, which parentheses would
            // leave to the compiler.
            for (float z = area.min.y; z < area.max.y; z += spacing)
                Scatter(entry, Vec2{x + Chance() * spacing * 0.8f, z + Chance() * spacing * 0.8f});
        }
    }

private:
    // Keeps 24 random bits, which a float holds exactly, so the result can be 0 but never reaches
    // 1.
    float Chance() { return float(m_random() >> 8) / (1 << 24); }

    void ReserveRoad() {
        for (const Leg& leg : m_level.route.Legs()) {
            const Vec2 road = m_level.route.Extent(leg, kBeyondTheEnds),
                       field = m_level.route.Extent(leg, kFieldBeyondTheEnds);
            m_asphalt.Add(leg.Strip({road.x, -kRoadEdge}, {road.y, kRoadEdge}));
            m_road.Add(leg.Strip({road.x, -kPavementEdge}, {road.y, kPavementEdge}));
            m_open.Add(leg.Strip({field.x, kPavementEdge}, {field.y, leg.fieldDepth}));
            m_watched.Add(leg.Strip({field.x, -kRoadEdge}, {field.y, leg.fieldDepth}));
            // Every leg but the first begins at a corner, where a square around its start covers
            // the bend that the straight strips miss.
            if (leg.start > 0) {
                const Outline corner = leg.Strip(Vec2(-kBendRadius), Vec2(kBendRadius));
                m_asphalt.Add(corner);
                m_road.Add(corner);
            }
        }
    }

    void ReserveFeverLines() {
        const std::vector<RoutePoint>& points = m_level.route.Points();
        // Each line is swept along to the next route point. The bound leaves out the last stretch
        // of the route.
        for (size_t i = 0; i + 2 < points.size(); ++i) {
            const auto [a, b] = points[i].FeverLine(points[i].position);
            m_open.Add(Swept(Grown({a, b}, 1.5f), points[i + 1].position - points[i].position));
        }
    }

    void ReserveWhatIsPlaced() {
        const Layout& layout = m_level.layout;
        for (const Piece& piece : layout.pieces) {
            // Possible places of a piece must be both clear and visible, whereas its slots below
            // only need to be clear.
            for (const Outline& place : layout.Whereabouts(piece)) {
                m_open.Add(Grown(place, kRoomRoundLoot));
                m_watched.Add(place);
            }
            m_open.Add(Grown(piece.Slots(), kRoomRoundLoot));
            m_taken.Add(piece.Extent());
        }
        for (const Walker& officer : layout.officers) {
            for (const Outline& stretch : Trail(officer.path, kRoomRoundLoot))
                m_open.Add(stretch);
        }
        for (const Spot& escape : m_level.escapes)
            m_open.Add(Grown({escape.frame.origin}, kRoomRoundLoot));
        Occupy(layout);
    }

    void Occupy(const Layout& layout) {
        for (const Prop& prop : layout.props)
            m_taken.Add(Placed(prop.shape->base, prop.frame, prop.scale));
        for (const Patch& patch : layout.patches)
            m_taken.Add(patch.Edge(0.05f));
    }

    bool IsFree(const Outline& outline, bool onPavement) const {
        // Things meant for the pavement need to avoid just the asphalt; others keep off the
        // pavement too.
        return !(onPavement ? m_asphalt : m_road).Touches(outline) && !m_taken.Touches(outline);
    }

    bool IsInTheWay(const Prop& prop, bool onPavement) const {
        // A prop without a footprint may lie in the open and is not tested for hiding anything.
        if (prop.Footprint().empty())
            return false;
        // A prop 10 high at scale 1 counts as 6.5 high when its hidden area is worked out.
        const float height = prop.shape->bounds.max.y * prop.scale * kHidingShare;
        return m_open.Touches(prop.Footprint()) || (!onPavement && m_watched.Touches(HiddenBy(prop.Extent(), height)));
    }

    bool Fits(const Layout& group, bool onPavement) const {
        const auto isLand = [&](const Outline& outline) {
            return IsFree(outline, onPavement) && !m_wet.Touches(outline);
        };
        const auto isSeen = [&](const Prop& prop) { return m_view.Contains(prop.frame.origin); };
        const auto fits = [&](const Prop& prop) {
            // Tested at nine tenths of its size, so neighbours in a row may touch or overlap
            // slightly, though Occupy later records the full base.
            return isLand(Placed(prop.shape->base, prop.frame, prop.scale * 0.9f)) && !IsInTheWay(prop, onPavement);
        };
        // A group is taken whole or not at all. One prop in view is enough, but a group of patches
        // alone has none and is refused.
        return std::ranges::any_of(group.props, isSeen) && std::ranges::all_of(group.props, fits) &&
               std::ranges::all_of(group.patches, [&](const Patch& patch) { return isLand(patch.Edge(0.1f)); });
    }

    void Take(const Layout& group) {
        // The group is recorded as occupied at once, so the next one is tested against it.
        Occupy(group);
        std::ranges::copy(group.props, std::back_inserter(m_level.layout.props));
        std::ranges::copy(group.patches, std::back_inserter(m_level.layout.patches));
    }

    void Scatter(const Value& entry, Vec2 point) {
        // Model, yaw and scale are drawn before any test, so a rejected point uses up as many
        // random numbers as an accepted one and later points keep theirs.
        const Value& model = entry["scenery"].At(m_random() % entry["scenery"].Size());
        const Vec2 distance = Read(entry["distance"], Vec2(0, INFINITY)), scale = Read(entry["scale"], Vec2(1));
        const Prop prop{
            &m_kit.Scenery(model), Frame::Facing(point, Turned({0, 1}, Read(entry["yaw"], float(m_random() % 360)))),
            std::round(glm::mix(scale.x, scale.y, Chance()) * 16) / 16, Read(entry["solid"], true), entry.Place()};

        const float fromRoad = m_level.route.DistanceTo(point);
        const bool isInItsElement = Read(entry["afloat"], false) ? m_afloat.Contains(point) : !m_wet.Contains(point);
        if (fromRoad < distance.x || fromRoad > distance.y || !isInItsElement || !m_view.Contains(point))
            return;
        // Only the core is tested against the road and recorded as taken, so crowns may overlap
        // each other.
        const Outline core = Placed(prop.shape->outline, prop.frame, prop.scale * kScatterCore);
        if (IsFree(core, false) && !IsInTheWay(prop, false)) {
            m_taken.Add(core);
            m_level.layout.props.push_back(prop);
        }
    }

    Level& m_level;
    const LevelKit& m_kit;
    std::mt19937 m_random;
    Region m_view;
    Region m_asphalt;
    Region m_road;    ///< With its pavements.
    Region m_open;    ///< Only what is flat may lie here.
    Region m_watched; ///< Nothing may hide it.
    Region m_taken;
    Region m_wet;
    Region m_afloat;
};

} // namespace

void Dress(Level& level, const LevelKit& kit) {
    Dresser dresser(level, kit);
    // Rows go first and scatters fill the gaps they leave; the other way round, scattered things
    // would break up the rows.
    for (const Value& row : level.theme["rows"].Items())
        dresser.AddRow(row);
    for (const Value& scatter : level.theme["scatter"].Items())
        dresser.AddScatter(scatter);
}

} // namespace bake
