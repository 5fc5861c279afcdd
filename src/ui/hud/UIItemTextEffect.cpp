/*
 * Rebuilds a text's mesh with tinted copies of its glyphs under the real ones. `SetColorData`
 * stores the switches and colours and marks the graphic dirty, and `ModifyMesh` reads them when
 * the mesh is next built.
 */
#include "ui/hud/UIItemTextEffect.h"

#include "engine/ui/Graphic.h"

namespace game {
namespace {

void AppendCopy(std::vector<FlatVertex>& stream, const std::vector<FlatVertex>& glyphs, Color color, Vec2 offset) {
    const Color32 tint = ToColor32(color);
    for (FlatVertex vertex : glyphs) {
        vertex.position += Vec3(offset, 0);
        // The two alphas multiply, so a faded text fades its copies too: 128 on 128 gives 128 *
        // 128 / 255 = 64.
        vertex.color = {tint.r, tint.g, tint.b, static_cast<uint8_t>(tint.a * vertex.color.a / 255)};
        stream.push_back(vertex);
    }
}

} // namespace

void UIItemTextEffect::SetColorData(const UIItemTextColorData& data) {
    m_useOutline = data.m_useOutline;
    m_outlineColor = data.m_outlineColor;
    m_useShadow = data.m_useShadow;
    m_shadowColor = data.m_shadowColor;
    if (const Ref<Graphic> text = GetComponent<Graphic>())
        text->SetVerticesDirty();
}

void UIItemTextEffect::ModifyMesh(UiMesh& mesh) {
    if (!m_useShadow && !m_useOutline)
        return;
    const std::vector<FlatVertex> glyphs = mesh.TriangleList();
    std::vector<FlatVertex> stream;
    // With both effects on, this is six times the glyphs: one shadow, four outline corners and the
    // text.
    stream.reserve(glyphs.size() * (1 + (m_useShadow ? 1 : 0) + (m_useOutline ? 4 : 0)));
    if (m_useShadow)
        AppendCopy(stream, glyphs, m_shadowColor, m_shadowDistance);
    if (m_useOutline) {
        for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
            AppendCopy(stream, glyphs, m_outlineColor, corner * m_outlineDistance);
    }
    // Later triangles draw over earlier ones, so the text goes last, over outline and shadow.
    stream.insert(stream.end(), glyphs.begin(), glyphs.end());
    mesh.SetTriangleList(std::move(stream));
}

} // namespace game
