#pragma once

#include "bake/level/LootKinds.h"
#include "bake/level/Surface.h"

namespace bake {

/// What all levels are made from: content/levels/shared, the models and the kinds of loot.
/// `bakery.Shared<LevelKit>()`. Its lookups throw a `ContentError` at the place of a name that it lacks.
class LevelKit {
public:
    explicit LevelKit(Bakery& bakery);

    const Palette& Colours() const { return m_palette; }
    const LootKinds& Loot() const { return m_loot; }
    const ModelShape& Scenery(const Value& name) const { return m_shapes.Of("scenery/" + name.AsText(), name.Place()); }
    const Surface& SurfaceNamed(const Value& name) const;
    const Value& Group(const Value& name) const;
    const Value& Theme(const Value& name) const;
    const Value& Themes() const { return m_themes; }

private:
    const Palette& m_palette;
    const LootKinds& m_loot;
    ModelShapes& m_shapes;
    Value m_groups;
    Value m_themes;
    std::map<std::string, Surface> m_surfaces;
};

} // namespace bake
