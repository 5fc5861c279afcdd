/*
 * Dresses one label: puts its authored size, colour and font on it, and outlines its mesh.
 * `UpdateText` keeps the label for later font changes and picks the outline colour that
 * `PopulateMesh` reads. A change of language only needs `UpdateLanguageFont`.
 */
#include "ui/text/LocalizationTextHandler.h"

namespace game {

void LocalizationTextHandler::UpdateText(Ref<Label> target) {
    txt_Target = target;
    if (!m_UseLocalization)
        return;
    if (const auto* preset = VormiLabelFont::GetFontSize(static_cast<EFontSize>(m_fontSize)))
        target->SetFontSize(preset->size);
    if (const auto* preset = VormiLabelFont::GetFontColor(static_cast<EFontColor>(m_fontColor)))
        target->SetColor(preset->color);
    if (const auto* preset = VormiLabelFont::GetEffectColor(static_cast<EFontEffect>(m_fontOutline)))
        m_EffectColor = preset->color;
    UpdateLanguageFont();
}

void LocalizationTextHandler::UpdateLanguageFont() {
    const LANGUAGE language = VormiTextLocalization::Language();
    // The stored language starts as NONE, which lets the first call through; repeats for the same
    // language do nothing.
    if (std::exchange(m_curLanguage, language) == language)
        return;
    const Ref<Font> font = language == LANGUAGE::ENGLISH ? m_englishFont : m_defalutFont;
    if (font && txt_Target)
        txt_Target->SetFont(font);
}

void LocalizationTextHandler::SetEffectDistance(Vec2 distance) {
    m_OutlineDistance = glm::clamp(distance, -kMaxEffectDistance, kMaxEffectDistance);
}

void LocalizationTextHandler::PopulateMesh(UiMesh& vh) const {
    if (!UseOutline())
        return;
    std::vector<FlatVertex> verts = vh.TriangleList();
    const size_t count = verts.size();
    verts.reserve(5 * count);
    // Each round shadows the last `count` vertices and appends them again untouched. With 6
    // vertices the rounds start at 0, 6, 12 and 18, and the text itself ends up at 24 to 30, after
    // its shadows.
    for (const Vec2& direction : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Vec2 shift = direction * m_OutlineDistance;
        ApplyShadowZeroAlloc(verts, ToColor32(m_EffectColor), verts.size() - count, verts.size(), shift.x, shift.y);
    }
    vh.SetTriangleList(std::move(verts));
}

void LocalizationTextHandler::ApplyShadowZeroAlloc(std::vector<FlatVertex>& verts, Color32 color, size_t start,
                                                   size_t end, float x, float y) {
    verts.reserve(verts.size() + end - start);
    for (size_t i = start; i < end; ++i) {
        // Copied before the change, so the next round starts from the original position and
        // colour.
        verts.push_back(verts[i]);
        verts[i].position += Vec3(x, y, 0);
        // The alphas are multiplied, so fading text fades its outline too: 128 on 128 gives 64.
        verts[i].color = Color32(color.r, color.g, color.b, color.a * verts[i].color.a / 255);
    }
}

} // namespace game
