/*
 * Turns entries into props, patches, loot and walkers by recursion. ReadAlong and ReadWithin
 * differ only in the locator that maps a place to a frame; both go on to ReadEntry, which
 * multiplies the entry into copies, and Add hands each copy to the method for its kind. Groups,
 * loot tops and big loot parts come back in through ReadWithin. The depth, the next id, the
 * current big loot and the outermost place live in the reader during that recursion, so entries
 * have to be read one after another and in order.
 */
#include "bake/level/LayoutReader.h"

namespace bake {
namespace {

constexpr int kDeepestNesting = 8;
constexpr int kMostCopies = 200;
constexpr float kFarthest = 2000;

Vec2 ReadPlace(const Value& value) {
    // Anything but null or a list becomes NaN, and the negated comparison below refuses NaN along
    // with places too far off.
    const Vec2 place = value.IsNull() || value.IsList() ? Read<Vec2>(value) : Vec2(NAN);
    if (!(glm::length(place) < kFarthest))
        value.Fail("a place is [along, out]");
    return place;
}

/// One place or a list of them.
std::vector<Vec2> ReadPlaces(const Value& value) {
    // The first item decides: [3, 4] is one place, [[3, 4], [5, 6]] are two. An empty list goes to
    // ReadPlace as well, so the result has at least one place and callers may take its front.
    if (!value.IsList() || value.Size() == 0 || !value.At(0).IsList())
        return {ReadPlace(value)};
    std::vector<Vec2> places;
    std::ranges::transform(value.Items(), std::back_inserter(places), ReadPlace);
    return places;
}

int ReadCount(const Value& repeat) {
    const int count = repeat.At(0).AsInt();
    if (count < 1 || count > kMostCopies)
        repeat.Fail(fmt::format("the count lies between 1 and {}", kMostCopies));
    return count;
}

// `row` is [count, along, out] in each frame's own axes. [3, 2, 0] gives copies at 0, 2 and 4
// along, the first where the frame was.
std::vector<Frame> Repeated(const std::vector<Frame>& frames, const Value& row) {
    if (row.IsNull())
        return frames;
    std::vector<Frame> copies;
    for (const Frame& frame : frames) {
        for (int i = 0; i < ReadCount(row); ++i)
            copies.push_back(frame.Moved(Vec2(row.At(1).AsFloat(), row.At(2).AsFloat()) * float(i)));
    }
    return copies;
}

// `ring` is [count, radius] for a full circle or [count, radius, step] for an arc centred on the
// frame's direction. [4, 5] turns the copies by 0, 90, 180 and 270 degrees; [3, 5, 20] turns them
// by -20, 0 and 20.
std::vector<Frame> Ringed(const std::vector<Frame>& frames, const Value& ring) {
    if (ring.IsNull())
        return frames;
    const float step = ring.Size() > 2 ? ring.At(2).AsFloat() : 360.f / float(ReadCount(ring));
    const float first = ring.Size() > 2 ? -step * float(ReadCount(ring) - 1) / 2 : 0;
    std::vector<Frame> copies;
    for (const Frame& frame : frames) {
        // Each copy is turned first and moved out along its turned axis. The other way round, all
        // would land on the same spot.
        for (int i = 0; i < ReadCount(ring); ++i)
            copies.push_back(frame.Moved({}, first + step * float(i)).Moved({0, ring.At(1).AsFloat()}));
    }
    return copies;
}

Walker ReadWalker(const Value& entry, const Value& path, const std::function<Frame(Vec2)>& locate) {
    const std::vector<Vec2> places = ReadPlaces(path);
    Walker walker{.start = locate(places.front()).Moved({}, Read(entry["turn"], 0.f)), .place = entry.Place()};
    for (Vec2 place : places)
        walker.path.push_back(locate(place).origin);
    // With two or more points the walker faces along the first stretch, and `turn` counts no
    // longer. Equal points have no direction to normalize, hence the failure.
    if (places.size() > 1) {
        if (walker.path[0] == walker.path[1])
            path.Fail("the path's first two points are the same");
        walker.start = Frame::Facing(walker.path[0], glm::normalize(walker.path[1] - walker.path[0]));
    }
    return walker;
}

Spot ReadRoadBlock(const Route& route, const Value& distance) {
    const Leg& leg = route.LegAt(distance.AsFloat());
    // Distances count from the start of the route: on a leg that starts at 100, a block at 130
    // stands 30 along it. The range below keeps it off the bends.
    const float along = distance.AsFloat() - leg.start;
    if (!(along >= kBendRadius && along <= leg.length - kBendRadius))
        distance.Fail(fmt::format("a road block stands at least {} from either end of its leg", kBendRadius));
    return {Frame::Facing(leg.frame.At({along, 0}), leg.frame.along), distance.Place()};
}

} // namespace

const Value& LayoutReader::Copy::Own(std::string_view key) const {
    const Value& value = entry[key];
    // With two items, copies 0 to 4 get items 0, 1, 0, 1, 0. The lower bound of 1 avoids a modulo
    // by zero for an empty list.
    return value.IsList() ? value.At(index % std::max<size_t>(value.Size(), 1)) : value;
}

void LayoutReader::ReadAlong(const Route& route, const Value& entry) {
    const Leg* leg = nullptr;
    if (entry.Has("leg")) {
        const int number = entry["leg"].AsInt();
        if (number < 1 || number > int(route.Legs().size()))
            entry.Fail(fmt::format("the route has no leg {}", number));
        leg = &route.Legs()[number - 1];
    }
    // A named leg lends its axes to all places of the entry, even to those whose distance falls on
    // another leg. Otherwise each place picks the leg that it falls on.
    const auto locate = [&](Vec2 place) { return Route::AxesOf(leg ? *leg : route.LegAt(place.x)).Moved(place); };
    ReadEntry(entry, locate, 0);
}

void LayoutReader::ReadWithin(const Frame& frame, const Value& entry, size_t turn) {
    const auto locate = [&](Vec2 place) { return frame.Moved(place); };
    ReadEntry(entry, locate, turn);
}

void LayoutReader::ReadEntry(const Value& entry, const Locator& locate, size_t turn) {
    // Nested entries keep this place, so mistakes and things made by a group point to the line in
    // the level that used it.
    if (m_depth == 0)
        m_place = entry.Place();
    if (++m_depth > kDeepestNesting)
        entry.Fail("a group contains itself");
    // The id counts on from here through all loot that follows, nested loot included: 5 on a row
    // of 3 gives 5, 6 and 7.
    if (entry.Has("id"))
        m_nextId = entry["id"].AsInt();

    if (entry.Has("officer")) {
        entry.AllowKeys({"officer", "leg"});
        m_layout.officers.push_back(ReadWalker(entry, entry["officer"], locate));
        if (m_layout.officers.back().path.size() < 2)
            entry.Fail("an officer with fewer than two path points never looks up");
    } else if (entry.Has("pedestrian")) {
        AddPedestrian(entry, locate);
    } else {
        std::vector<Frame> frames;
        std::ranges::transform(ReadPlaces(entry["at"]), std::back_inserter(frames), locate);
        // Each step multiplies the frames of the one before, and the last varies fastest. With 2
        // `rows` and a `row` of 3, copy 4 is the second in the second row. The numbering starts at
        // `turn`, so lists inside a group shift with the group's own copy.
        for (const Frame& frame : Ringed(Repeated(Repeated(frames, entry["rows"]), entry["row"]), entry["ring"])) {
            Copy copy{entry, frame, turn++};
            // Turns the copy on its own spot, after the ring has placed it, so this doesn't move
            // it round the ring.
            copy.frame = frame.Moved({}, Read(copy.Own("turn"), 0.f));
            copy.frame.height += Read(copy.Own("height"), 0.f);
            Add(copy);
        }
    }
    // A throw skips this, so a reader that has failed must not be used again. ReadLevel makes a
    // new one for each entry.
    --m_depth;
}

void LayoutReader::Add(const Copy& copy) {
    struct Kind {
        std::string_view key;
        void (LayoutReader::*add)(const Copy&);
        std::array<std::string_view, 2> options;
    };
    static constexpr Kind kKinds[] = {
        {"loot", &LayoutReader::AddLoot, {"top", "needs"}},
        {"bigLoot", &LayoutReader::AddBigLoot, {"parts"}},
        {"scenery", &LayoutReader::AddScenery, {"scale", "solid"}},
        {"ground", &LayoutReader::AddGround, {"size", "radius"}},
        {"group", &LayoutReader::AddGroup, {}},
    };
    // The first match in the table's order decides the kind. The key of a second kind is then not
    // among those allowed below.
    const auto kind = std::ranges::find_if(kKinds, [&](const Kind& kind) { return copy.entry.Has(kind.key); });
    if (kind == std::end(kKinds))
        copy.entry.Fail("an entry is loot, bigLoot, scenery, ground, group, officer or pedestrian");
    copy.entry.AllowKeys(
        {kind->key, kind->options[0], kind->options[1], "id", "at", "leg", "turn", "height", "row", "rows", "ring"});
    (this->*kind->add)(copy);
}

// Returns an index, not a reference, because later pieces may make the vector move. INT_MAX is
// refused since both the increment here and the `piece.id + 1` in LootFile would overflow.
size_t LayoutReader::AddPiece(const Value& kind, const Frame& frame) {
    if (!m_nextId || *m_nextId < 1 || *m_nextId == INT_MAX)
        throw ContentError("loot needs an id from 1 up, written here: saves hold it", m_place);
    m_layout.pieces.push_back({.kind = &m_kit.Loot().Named(kind),
                               .frame = frame,
                               .id = (*m_nextId)++,
                               .bigLoot = m_bigLoot,
                               .place = m_place});
    return m_layout.pieces.size() - 1;
}

void LayoutReader::AddLoot(const Copy& copy) {
    const size_t index = AddPiece(copy.Own("loot"), copy.frame);
    for (const Value& entry : copy.entry["top"].Items()) {
        Frame top = copy.frame;
        // Without a height of its own, an entry stands on the top of this piece's shape. With one,
        // the height counts from this piece's base.
        if (!entry.Has("height"))
            top.height += m_layout.pieces[index].kind->shape->bounds.max.y;
        ReadWithin(top, entry, copy.index);
    }
    std::vector<int> needs = Read<std::vector<int>>(copy.entry["needs"]);
    // All pieces after `index` came from `top`, at whatever depth. If 5 carries 6 and 6 carries 7,
    // then 6 needs 7, and 5 needs both.
    for (const Piece& above : std::span(m_layout.pieces).subspan(index + 1))
        needs.push_back(above.id);
    m_layout.pieces[index].needs = std::move(needs);
}

void LayoutReader::AddBigLoot(const Copy& copy) {
    if (m_bigLoot)
        copy.entry.Fail("a big loot cannot be a part of another");
    // While this is set, AddPiece marks new pieces as parts of this big loot. It is the index that
    // the push below fills, so it has to be taken first.
    m_bigLoot = m_layout.bigLoot.size();
    m_layout.bigLoot.push_back({m_kit.Loot().BigLootNamed(copy.Own("bigLoot")), copy.frame, m_place});
    const size_t piecesBefore = m_layout.pieces.size();
    // No turn is passed on, so lists in the parts start at their first item for every copy.
    for (const Value& part : copy.entry["parts"].Items())
        ReadWithin(copy.frame, part);
    m_bigLoot.reset();
    // Only loot counts as a part here: scenery alone still fails.
    if (m_layout.pieces.size() == piecesBefore)
        copy.entry.Fail("a big loot needs parts");
}

void LayoutReader::AddScenery(const Copy& copy) {
    // `scale` may vary from copy to copy, while `solid` holds for the whole entry.
    m_layout.props.push_back({&m_kit.Scenery(copy.Own("scenery")), copy.frame, Read(copy.Own("scale"), 1.f),
                              Read(copy.entry["solid"], true), m_place});
}

void LayoutReader::AddGround(const Copy& copy) {
    const bool round = copy.entry.Has("radius");
    // `half` reaches from the centre to the edge: size [6, 4] and radius [3, 2] give the same
    // extent, one square and one round. `radius` wins if both are there.
    const Vec2 half = round ? Read<Vec2>(copy.entry["radius"]) : Read<Vec2>(copy.entry.Require("size")) / 2.f;
    if (!(half.x > 0 && half.y > 0 && glm::length(half) < kFarthest))
        copy.entry.Fail("ground needs a size or a radius above 0");
    m_layout.patches.push_back({&m_kit.SurfaceNamed(copy.Own("ground")), copy.frame, half, round, m_place});
}

void LayoutReader::AddGroup(const Copy& copy) {
    const Value& name = copy.Own("group");
    const Value* own = m_ownGroups.Find(name.AsText());
    // Passing the index on lets copies of a group differ: in its third copy, lists start at their
    // third item.
    for (const Value& entry : (own ? *own : m_kit.Group(name)).Items())
        ReadWithin(copy.frame, entry, copy.index);
}

void LayoutReader::AddPedestrian(const Value& entry, const Locator& locate) {
    entry.AllowKeys({"pedestrian", "carries", "id", "look", "walk", "turn", "leg"});
    Walker pedestrian = ReadWalker(entry, entry["pedestrian"], locate);
    pedestrian.look = entry["look"];
    pedestrian.moveType = entry.Has("walk") ? entry["walk"] : Value(pedestrian.path.size() > 1 ? "PingPong" : "Idle");
    const size_t box = AddPiece(entry.Require("carries"), pedestrian.start);
    // The index that the pedestrian gets from the push below. Whereabouts follows it to his path.
    m_layout.pieces[box].carrier = m_layout.pedestrians.size();
    m_layout.pedestrians.push_back(std::move(pedestrian));
}

Level ReadLevel(Bakery& bakery, const std::string& name, const Value& file) {
    file.AllowKeys({"theme", "route", "shore", "wade", "roadBlocks", "escapes", "groups", "things"});
    const LevelKit& kit = bakery.Shared<LevelKit>();
    Level level{.name = name,
                .themeName = file.Require("theme").AsText(),
                .theme = kit.Theme(file["theme"]),
                .route = Route(file.Require("route")),
                .place = file.Place()};
    // The level's own value comes before the theme's. With neither, `shore` stays empty and
    // LayGround draws no sea.
    level.shore = Read(file["shore"], Read<std::optional<float>>(level.theme["shore"]));
    level.wade = Read(file["wade"], Read(level.theme["wade"], 0.f));
    // Each block and each thing is attempted on its own, so one mistake doesn't keep the others
    // from being read. A mistake in an escape ends the whole read.
    for (const Value& distance : file["roadBlocks"].Items())
        bakery.Attempt([&] { level.roadBlocks.push_back(ReadRoadBlock(level.route, distance)); });
    for (const Value& place : file["escapes"].Items())
        level.escapes.push_back(
            {Route::AxesOf(level.route.LegAt(ReadPlace(place).x)).Moved(ReadPlace(place)), place.Place()});
    // A new reader for each entry starts without an id, so ids don't run on from one entry to the
    // next.
    for (const Value& entry : file["things"].Items())
        bakery.Attempt([&] { LayoutReader(kit, file["groups"], level.layout).ReadAlong(level.route, entry); });
    return level;
}

} // namespace bake
