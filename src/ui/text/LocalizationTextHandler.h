#pragma once

#include "engine/ui/Label.h"
#include "ui/text/VormiLabelFont.h"
#include "ui/text/VormiTextLocalization.h"

namespace game {

struct LanguageFont {
    LANGUAGE m_language = LANGUAGE::NONE;
    Ref<Font> m_font;
};

/// Gives one label its presets, the font of the current language and the outline of its preset.
class LocalizationTextHandler {
public:
    static constexpr float kMaxEffectDistance = 600;

    /// Applies the presets, if they are in use. A property without a preset stays as it was authored.
    void UpdateText(Ref<Label> target);
    void UpdateLanguageFont();

    bool UseOutline() const { return m_fontOutline != EFontEffectCN::none; }
    Vec2 EffectDistance() const { return m_OutlineDistance; }
    void SetEffectDistance(Vec2 distance);

    /// With an outline preset, puts four shifted copies of the mesh behind it.
    void PopulateMesh(UiMesh& vh) const;
    /// Appends the vertices [start, end) again, and turns those in that range into their shadow.
    static void ApplyShadowZeroAlloc(std::vector<FlatVertex>& verts, Color32 color, size_t start, size_t end, float x,
                                     float y);

private:
    Ref<Label> txt_Target;
    bool m_UseLocalization = false;
    EFontColorCN m_fontColor = EFontColorCN::无;
    EFontEffectCN m_fontOutline = EFontEffectCN::none;
    EFontSizeCN m_fontSize = EFontSizeCN::无;
    Ref<Font> m_defalutFont;
    Ref<Font> m_englishFont;
    LANGUAGE m_curLanguage = LANGUAGE::NONE;
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vec2 m_OutlineDistance{1, -1};

    BOOST_DESCRIBE_CLASS(LocalizationTextHandler, (), (), (),
                         (m_UseLocalization, m_fontColor, m_fontOutline, m_fontSize, m_defalutFont, m_englishFont,
                          m_EffectColor, m_OutlineDistance))
};

} // namespace game
