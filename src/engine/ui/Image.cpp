/*
 * Builds the quads for sprites and plain textures. `PopulateMesh` settles the rectangle and the
 * part of the texture to show, then adds one stretched quad, up to nine slices or a partial fill.
 * Positions and texture coordinates are cut in the same proportions, so a fill uncovers the
 * picture instead of squashing it.
 */
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// The four lines, on each axis, that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec4 border) {
    const Rect middle = Inset(rect, border);
    return {rect.min, middle.min, middle.max, rect.max};
}

/// The point on the edge of the unit square that lies `turns` clockwise from its top.
Vec2 RimPoint(float turns) {
    // Sine for x and cosine for y start at the top and run clockwise. Dividing by the larger
    // component pushes the point out to the square's edge: 0.125 turns give the corner (1, 1).
    const Vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

Ref<Texture> Image::MainTexture() const {
    return m_sprite ? m_sprite->GetTexture() : nullptr;
}

void Image::PopulateMesh(UiMesh& mesh) {
    const Rect rect = DrawnRect();
    const Rect uv = m_sprite ? m_sprite->UvRect() : kWhole;
    if (rect.IsEmpty())
        return;
    // A sliced image without a sprite or a border has nothing to cut and ends up as a single quad.
    if (m_type == EImageType::Filled)
        AddFilled(mesh, rect, uv);
    else if (m_type == EImageType::Sliced && m_sprite && m_sprite->Border() != Vec4(0))
        AddSlices(mesh, rect, uv);
    else
        mesh.AddQuad(rect, uv, GetColor());
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRect();
    if (!m_preserveAspect || !m_sprite)
        return rect;
    const Vec2 picture = m_sprite->PixelRect().Size();
    // The tighter axis decides: a 200 by 100 picture in a 100 by 100 rectangle is scaled by 0.5,
    // so `half` is 50 by 25.
    const Vec2 half = picture * std::min(rect.Width() / picture.x, rect.Height() / picture.y) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::AddSlices(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    const Vec4 border = m_sprite->Border();
    // The scale at which opposite borders would just fill the rectangle: borders of 20 and 20 in a
    // width of 30 leave 0.75. The minimum avoids dividing by zero where there is no border.
    const Vec2 room = rect.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1e-3f);
    // Both axes shrink together, so that round corners stay round.
    const float scale = std::min({m_borderScale * 100 / m_sprite->PixelsPerUnit(), room.x, room.y});
    const Vec2 uvPerPixel = uv.Size() / m_sprite->PixelRect().Size();

    const auto at = Cuts(rect, border * scale);
    // The texture is cut at the unscaled border, since only the drawn size shrinks.
    const auto from = Cuts(uv, border * Vec4(uvPerPixel, uvPerPixel));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            if (!slice.IsEmpty() && (m_fillCenter || x != 1 || y != 1))
                mesh.AddQuad(slice, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}}, GetColor());
        }
    }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    if (m_fillMethod != EFillMethod::Radial) {
        const Vec2 to = m_fillMethod == EFillMethod::Horizontal ? Vec2(m_fillAmount, 1) : Vec2(1, m_fillAmount);
        mesh.AddQuad(PartOf(rect, Vec2(0), to), PartOf(uv, Vec2(0), to), GetColor());
        return;
    }
    const auto vertex = [&](Vec2 at) {
        return FlatVertex{Vec3(glm::mix(rect.min, rect.max, at), 0), glm::mix(uv.min, uv.max, at),
                          ToColor32(GetColor())};
    };
    // Points past the fill amount collapse onto its end.
    const auto rim = [&](float turns) { return vertex(RimPoint(std::min(turns, m_fillAmount))); };
    // Each quad covers a quarter turn from the centre, with its middle point on a corner of the
    // square. At a fill of 0.3 the second quad starts at 0.25 and its other two rim points both
    // fall on 0.3, leaving a thin triangle.
    for (float start = 0; start < m_fillAmount; start += 0.25f)
        mesh.AddQuad({vertex(Vec2(0.5f)), rim(start), rim(start + 0.125f), rim(start + 0.25f)});
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    mesh.AddQuad(GetRect(), kWhole, GetColor());
}

} // namespace engine
