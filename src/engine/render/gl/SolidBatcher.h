#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Geometry.h"

#include <list>

namespace engine::gl {

/// Turns hundreds of solids into a few draw calls. A mesh that moves about in several copies is instanced; all
/// else of one style is merged in world space, and what stands still is merged again only when the set in view
/// changes.
class SolidBatcher {
public:
    struct Call {
        const Geometry* geometry;
        int firstInstance;
        int instances;
    };

    /// Solids of one style that are all still or all moving.
    struct Group {
        SolidStyle style;
        bool still = false;
        std::vector<const Solid*> members;
        std::vector<Call> calls;
        Geometry merged;
        std::vector<Solid> mergedFrom;
    };

    void Prepare(std::span<const Solid> solids);

    /// Thin outlines come after thick ones and, among the rest, the ground comes last.
    const std::list<Group>& Groups() const { return m_groups; }
    void Draw(const Group& group, DrawStats& stats) const;

private:
    Group& GroupOf(const Solid& solid);
    void PlanCalls(Group& group);
    void AddInstances(Group& group, std::span<const Solid* const> copies);
    void Merge(Group& group, std::vector<Solid> solids);

    std::list<Group> m_groups;
    std::vector<Instance> m_instances;
    BufferHandle m_instanceBuffer;
    std::vector<PackedVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

} // namespace engine::gl
