#pragma once

#include "bake/level/Layout.h"

namespace bake {

/// Turns the entries of a level file, a group or a theme into things in the world (see docs/formats/levels.md).
class LayoutReader {
public:
    /// `ownGroups` come before the kit's.
    LayoutReader(const LevelKit& kit, const Value& ownGroups, Layout& layout)
        : m_kit(kit), m_ownGroups(ownGroups), m_layout(layout) {}

    /// An entry whose places count from the start of the route.
    void ReadAlong(const Route& route, const Value& entry);
    /// An entry whose places count from `frame`. Lists in it start at their `turn`th item.
    void ReadWithin(const Frame& frame, const Value& entry, size_t turn = 0);

private:
    using Locator = std::function<Frame(Vec2 place)>;
    /// One of the things that an entry stands for.
    struct Copy {
        const Value& entry;
        Frame frame;
        size_t index;

        /// The entry's value for this copy: the items of a list take turns.
        const Value& Own(std::string_view key) const;
    };

    void ReadEntry(const Value& entry, const Locator& locate, size_t turn);
    void Add(const Copy& copy);
    void AddLoot(const Copy& copy);
    void AddBigLoot(const Copy& copy);
    void AddScenery(const Copy& copy);
    void AddGround(const Copy& copy);
    void AddGroup(const Copy& copy);
    void AddPedestrian(const Value& entry, const Locator& locate);
    size_t AddPiece(const Value& kind, const Frame& frame);

    const LevelKit& m_kit;
    const Value& m_ownGroups;
    Layout& m_layout;
    SourcePlace m_place; ///< Of the outermost entry.
    int m_depth = 0;
    std::optional<int> m_nextId;
    std::optional<size_t> m_bigLoot;
};

/// Records the mistakes of single entries with the bakery, and throws a `ContentError` for any other.
Level ReadLevel(Bakery& bakery, const std::string& name, const Value& file);

} // namespace bake
