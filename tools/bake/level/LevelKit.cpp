/*
 * Loads what levels share and hands it out by name. Groups and themes stay as the values read from
 * YAML, while surfaces are built at once, since they need the palette.
 */
#include "bake/level/LevelKit.h"

#include "bake/model/ModelLibrary.h"

namespace bake {
namespace {

Value ReadShared(const Bakery& bakery, std::string_view file) {
    return ContentFile{bakery.ContentFolder() / "levels/shared" / file}.ReadYaml();
}

// Fails at the place of `name`, which is the line that asks, and not in the shared file.
const Value& Lookup(const Value& map, const Value& name, const std::string& what) {
    const Value* found = map.Find(name.AsText());
    if (!found)
        name.Fail("there is no " + what + " " + name.AsText());
    return *found;
}

} // namespace

// The palette, loot kinds and shapes belong to the bakery and are only referred to here, so the
// kit must not outlive it.
LevelKit::LevelKit(Bakery& bakery)
    : m_palette(bakery.Shared<ModelLibrary>().Colours()), m_loot(bakery.Shared<LootKinds>()),
      m_shapes(bakery.Shared<ModelShapes>()), m_groups(ReadShared(bakery, "groups.yaml")),
      m_themes(ReadShared(bakery, "themes.yaml")) {
    const Value surfaces = ReadShared(bakery, "surfaces.yaml");
    for (const auto& [name, surface] : surfaces.Entries())
        m_surfaces.try_emplace(name, surface, m_palette);
}

const Surface& LevelKit::SurfaceNamed(const Value& name) const {
    const auto surface = m_surfaces.find(name.AsText());
    if (surface == m_surfaces.end())
        name.Fail("there is no ground " + name.AsText());
    return surface->second;
}

const Value& LevelKit::Group(const Value& name) const {
    return Lookup(m_groups, name, "group");
}

const Value& LevelKit::Theme(const Value& name) const {
    return Lookup(m_themes, name, "theme");
}

} // namespace bake
