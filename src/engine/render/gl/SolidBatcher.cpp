/*
 * Sorts the solids of a frame into groups by style and stillness and plans each group's draw
 * calls. Prepare must run before Draw: it turns runs of one mesh into instances or merges them,
 * then uploads a single instance buffer that the calls of all groups index. Groups live on from
 * frame to frame with their merged geometry, so an unchanged set is not uploaded again. The list
 * keeps their addresses stable, which the calls rely on when they point at that geometry.
 */
#include "engine/render/gl/SolidBatcher.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr size_t kFewestInstances = 4;
/// Copying a mesh with more vertices costs more than a call of its own.
constexpr size_t kLargestMerged = 6000;

bool IsMirrored(const Solid* solid) {
    return glm::determinant(glm::mat3(solid->toWorld)) < 0;
}

// Four moving copies are instanced and three are merged, while a mesh of 6001 vertices gets its
// own call even when alone and still. One mirrored copy sends the whole run to the merge, since a
// reflection turns the winding of its triangles round and culling would then drop the wrong side.
bool WorthInstancing(std::span<const Solid* const> copies) {
    const Solid& first = *copies.front();
    const bool repeated = !first.still && copies.size() >= kFewestInstances;
    return (repeated || first.mesh->Vertices().size() > kLargestMerged) && std::ranges::none_of(copies, IsMirrored);
}

// The result has a length of about 127, the most a signed byte holds; the tiny term keeps a zero
// vector zero instead of dividing by nothing.
glm::i8vec4 Turn(const glm::mat3& turn, glm::i8vec4 direction) {
    const Vec3 turned = turn * Vec3(direction);
    return {turned * (127 * glm::inversesqrt(glm::dot(turned, turned) + 1e-20f)), 0};
}

void AppendInWorld(const Solid& solid, std::vector<PackedVertex>& vertices, std::vector<uint32_t>& indices) {
    const Mesh& mesh = *solid.mesh;
    const bool mirrored = IsMirrored(&solid);
    const auto base = static_cast<uint32_t>(vertices.size());
    const auto from = mesh.Indices();
    for (size_t i = 0; i < from.size(); i += 3)
        for (size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2})
            indices.push_back(base + from[corner]);

    const glm::mat3 turn = NormalMatrix(solid.toWorld);
    for (const PackedVertex& vertex : mesh.Vertices())
        vertices.push_back({Vec3(solid.toWorld * Vec4(vertex.position, 1)), Turn(turn, vertex.normal),
                            Turn(turn, vertex.hull), Modulate(vertex.color, solid.tint), vertex.uv});
}

} // namespace

void SolidBatcher::Prepare(std::span<const Solid> solids) {
    for (Group& group : m_groups)
        group.members.clear();
    for (const Solid& solid : solids)
        GroupOf(solid).members.push_back(&solid);
    m_groups.remove_if([](const Group& group) { return group.members.empty(); });
    // Equal widths must end up side by side, because SolidPass::DrawOutlined starts a new round
    // whenever the width changes.
    m_groups.sort([](const Group& a, const Group& b) {
        return std::pair(a.style.outlineWidth, a.style.castsShadow) >
               std::pair(b.style.outlineWidth, b.style.castsShadow);
    });

    m_instances.assign(1, Instance{}); // Merged geometry is in world space already.
    for (Group& group : m_groups)
        PlanCalls(group);
    Fill(GL_ARRAY_BUFFER, m_instanceBuffer, m_instances, GL_STREAM_DRAW);
}

void SolidBatcher::Draw(const Group& group, DrawStats& stats) const {
    for (const Call& call : group.calls) {
        call.geometry->Draw(m_instanceBuffer, call.firstInstance, call.instances);
        stats.Count(call.geometry->Triangles() * call.instances);
    }
}

SolidBatcher::Group& SolidBatcher::GroupOf(const Solid& solid) {
    for (Group& group : m_groups)
        if (group.still == solid.still && group.style == solid.style)
            return group;
    Group& group = m_groups.emplace_back();
    group.style = solid.style;
    group.still = solid.still;
    return group;
}

void SolidBatcher::PlanCalls(Group& group) {
    group.calls.clear();
    // By id rather than by address, so that every run draws in the same order.
    std::ranges::stable_sort(group.members, {}, [](const Solid* solid) { return solid->mesh->InstanceId(); });
    std::vector<Solid> rest;
    for (auto first = group.members.begin(); first != group.members.end();) {
        const auto last =
            std::find_if(first, group.members.end(), [&](const Solid* solid) { return solid->mesh != (*first)->mesh; });
        if (WorthInstancing({first, last}))
            AddInstances(group, {first, last});
        else
            std::transform(first, last, std::back_inserter(rest), [](const Solid* solid) { return *solid; });
        first = last;
    }
    if (!rest.empty())
        Merge(group, std::move(rest));
}

void SolidBatcher::AddInstances(Group& group, std::span<const Solid* const> copies) {
    group.calls.push_back(
        {&Geometry::Of(*copies.front()->mesh), static_cast<int>(m_instances.size()), static_cast<int>(copies.size())});
    // The transpose puts the rows of the matrix into columns, as the shaders expect, and the cut
    // to three drops the constant last row.
    for (const Solid* copy : copies)
        m_instances.push_back({glm::mat3x4(glm::transpose(copy->toWorld)), copy->tint});
}

void SolidBatcher::Merge(Group& group, std::vector<Solid> solids) {
    group.calls.push_back({&group.merged, 0, 1});
    // The comparison is with copies, because the solids of an earlier frame may be gone, and it
    // counts on the stable sort to repeat their order. One solid that has moved rebuilds the whole
    // merge.
    if (solids == group.mergedFrom)
        return;
    m_vertices.clear();
    m_indices.clear();
    for (const Solid& solid : solids)
        AppendInWorld(solid, m_vertices, m_indices);
    group.merged.Upload(m_vertices, m_indices, GL_DYNAMIC_DRAW);
    group.mergedFrom = std::move(solids);
}

} // namespace engine::gl
