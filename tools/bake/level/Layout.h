#pragma once

#include "bake/level/LevelKit.h"

namespace bake {

struct Prop {
    const ModelShape* shape;
    Frame frame;
    float scale = 1;
    bool solid = true;
    SourcePlace place;

    Outline Extent() const { return Placed(shape->outline, frame, scale); }
    /// Empty when people walk over or through it.
    Outline Footprint() const { return solid ? Placed(shape->footprint, frame, scale) : Outline(); }
};

/// One piece of loot.
struct Piece {
    const LootKind* kind;
    Frame frame;
    int id = 0;
    std::vector<int> needs; ///< The ids of its prerequisites.
    std::optional<size_t> bigLoot;
    std::optional<size_t> carrier; ///< Among the pedestrians.
    SourcePlace place;

    std::string Name() const { return fmt::format("{} {}", kind->name, id); }
    Outline Extent() const;
    /// The centre slot and the side slots.
    std::vector<Vec2> Slots() const;
};

struct BigLoot {
    int row = 0;
    Frame frame;
    SourcePlace place;
};

/// An officer or a pedestrian.
struct Walker {
    std::vector<Vec2> path;
    Frame start;
    Value look;
    Value moveType;
    SourcePlace place;
};

struct Spot {
    Frame frame;
    SourcePlace place;
};

/// Things in their places in the world.
struct Layout {
    std::vector<Prop> props;
    std::vector<Patch> patches;
    std::vector<Piece> pieces;
    std::vector<BigLoot> bigLoot;
    std::vector<Walker> officers;
    std::vector<Walker> pedestrians;

    /// Where a piece may be found: a pedestrian takes it along his path.
    std::vector<Outline> Whereabouts(const Piece& piece) const;
};

/// A level file, read.
struct Level {
    std::string name;
    std::string themeName;
    const Value& theme;
    Route route;
    std::optional<float> shore; ///< How far to the left of the road the sea begins.
    float wade = 0;             ///< How far out from the shore people walk into the sea.
    Layout layout;
    std::vector<Spot> roadBlocks;
    std::vector<Spot> escapes;
    SourcePlace place;
};

/// What someone covers who walks along `path`, stretch by stretch.
std::vector<Outline> Trail(const std::vector<Vec2>& path, float halfWidth);

} // namespace bake
