/*
 * Draws a sprite as a flat quad centred on its transform, either turned as the transform is or
 * facing the viewer. HalfSize gives both the bounds and the corners.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    if (!m_sprite)
        return {};
    // A quad facing the camera can turn any way, so half its diagonal counts on each axis: half
    // sizes 3 and 4 give 5.
    const Vec3 extents = m_faceCamera ? Vec3(glm::length(HalfSize())) : Vec3(HalfSize(), 0);
    return Bounds{-extents, extents}.Transformed(GetTransform().LocalToWorld());
}

ESurface SpriteRenderer::Surface() const {
    // An opaque material still counts as transparent here; only decals keep their surface.
    return Properties().surface == ESurface::Decal ? ESurface::Decal : ESurface::Transparent;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!m_sprite)
        return;
    const Rect uv = m_sprite->UvRect();
    const auto corner = [&](Vec2 at) {
        return FlatVertex{{(at * 2.f - 1.f) * HalfSize(), 0}, uv.min + at * uv.Size(), ToColor32(GetColor())};
    };
    const FlatVertex vertices[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    constexpr uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};

    const Transform& transform = GetTransform();
    const Mat4 toWorld = m_faceCamera
                             ? ComposeMatrix(transform.Position(), list.GetView().Rotation(), transform.LossyScale())
                             : transform.LocalToWorld();
    list.Add(vertices, kQuad, {m_sprite->GetTexture(), SharedMaterial()}, toWorld);
}

Vec2 SpriteRenderer::HalfSize() const {
    // 200 pixels at 100 per unit reach 1 unit to each side. Callers check first that there is a
    // sprite.
    return m_sprite->PixelRect().Size() / m_sprite->PixelsPerUnit() / 2.f;
}

} // namespace engine
