#include "engine/render/DrawList.h"

#include "engine/render/Renderer.h"

#include <ranges>

namespace engine {
namespace {

constexpr Rect kEverywhere{Vec2(-INFINITY), Vec2(INFINITY)};

/// The shadows of limbs and tufts of grass are a large share of the triangles and a small one of the picture.
constexpr float kSmallestCaster = 1.1f;

SolidStyle StyleOf(const MaterialProperties& material, float size) {
    SolidStyle style{.texture = material.mainTexture,
                     .color = material.color,
                     .saturation = material.saturation,
                     .castsShadow = material.castsShadow && size >= kSmallestCaster};
    if (material.openOutline && material.outlineWidth > 0) {
        style.outlineColor = ToColor32(material.outlineColor);
        style.outlineWidth = material.outlineWidth;
    }
    return style;
}

} // namespace

DrawList::DrawList(const View& view) : m_view(view), m_worldToClip(view.WorldToClip()) {}

void DrawList::Add(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices, const FlatStyle& style,
                   const Mat4& toWorld) {
    const MaterialProperties material = style.material ? style.material->Properties() : MaterialProperties();
    const Color32 tint = ToColor32(material.color * Color().WithAlpha(m_opacity));
    const size_t first = m_vertices.size();
    for (const FlatVertex& vertex : vertices)
        m_vertices.push_back(
            {toWorld * Vec4(vertex.position, 1), vertex.uv, Modulate(vertex.color, tint), vertex.edge});
    Connect(first, indices, style.texture, material.saturation);
}

void DrawList::AddMesh(Ref<Mesh> mesh, const MaterialProperties& material, const Mat4& toWorld, Color tint,
                       bool still) {
    if (!mesh)
        return;
    if (material.surface != ESurface::Opaque) {
        AddUnlitMesh(*mesh, material, toWorld, tint);
        return;
    }
    const Batch* last = m_batches.empty() ? nullptr : &m_batches.back();
    if (!last || last->solids.empty() || last->clip != m_clip || last->opacity != m_opacity)
        m_batches.push_back({.clip = m_clip, .opacity = m_opacity, .areas = {kEverywhere}});
    const float size = glm::length(mesh->LocalBounds().Size()) * glm::length(Vec3(toWorld[0]));
    m_batches.back().solids.push_back({mesh, toWorld, ToColor32(tint), StyleOf(material, size), still});
}

void DrawList::AddModel(Renderer& renderer, float opacity) {
    m_models.push_back(renderer);
    if (!renderer.IsActiveAndEnabled() || opacity <= 0)
        return;
    m_opacity = opacity;
    renderer.Draw(*this);
    m_opacity = 1;
}

void DrawList::AddUnlitMesh(const Mesh& mesh, const MaterialProperties& material, const Mat4& toWorld, Color tint) {
    const Color32 paint = ToColor32(material.color * tint * Color().WithAlpha(m_opacity));
    const size_t first = m_vertices.size();
    for (const PackedVertex& vertex : mesh.Vertices())
        m_vertices.push_back(
            {toWorld * Vec4(vertex.position, 1), Vec2(vertex.uv) / 65535.f, Modulate(vertex.color, paint)});
    Connect(first, mesh.Indices(), material.mainTexture, material.saturation);
}

void DrawList::Connect(size_t first, std::span<const uint32_t> indices, Ref<Texture> texture, float saturation) {
    const Rect area = ScreenArea(first).Intersection(m_clip.value_or(Rect{Vec2(), m_view.size}));
    if (indices.empty() || area.IsEmpty()) {
        m_vertices.resize(first);
        return;
    }
    Batch& batch = BatchFor(texture, saturation, area);
    batch.areas.push_back(area);
    for (uint32_t index : indices)
        batch.indices.push_back(static_cast<uint32_t>(first) + index);
}

Rect DrawList::ScreenArea(size_t first) const {
    Rect area{kEverywhere.max, kEverywhere.min};
    for (const FlatVertex& vertex : std::span(m_vertices).subspan(first)) {
        const Vec4 clip = m_worldToClip * Vec4(vertex.position, 1);
        if (clip.w <= 0)
            return kEverywhere;
        const Vec2 point = (Vec2(clip) / clip.w + 1.f) / 2.f * m_view.size;
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

// A thing may join an earlier batch as long as nothing drawn since lies where it does.
DrawList::Batch& DrawList::BatchFor(Ref<Texture> texture, float saturation, const Rect& area) {
    for (Batch& batch : std::views::reverse(m_batches)) {
        if (batch.solids.empty() && batch.texture == texture && batch.saturation == saturation && batch.clip == m_clip)
            return batch;
        if (std::ranges::any_of(batch.areas, [&](const Rect& other) { return !other.Intersection(area).IsEmpty(); }))
            break;
    }
    return m_batches.emplace_back(Batch{.texture = texture, .saturation = saturation, .clip = m_clip});
}

} // namespace engine
