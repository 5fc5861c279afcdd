#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

/// A text in a rectangle. Where it does not fit it takes a smaller size, unless told not to; a rectangle without
/// width or height sets no limit that way. It lets the pointer through.
class Label : public Graphic {
public:
    Label() { SetRaycastTarget(false); }

    const std::string& Text() const { return m_text; }
    virtual void SetText(std::string text);
    /// None is `Font::Default()`.
    Ref<Font> GetFont() const { return m_font; }
    void SetFont(Ref<Font> font);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { Change(m_fontSize, size); }
    /// The outline's width, and how far a copy of it drops below the text, in ems.
    void SetOutline(float width, float drop, Color color);

    /// The lines as they are shown.
    const TextLayout& Layout() const;

    Ref<Texture> MainTexture() const override;

protected:
    void PopulateMesh(UiMesh& mesh) override;
    bool MeshIsStale() const override;

private:
    /// One drawing of all the glyphs, `widening` ems fatter than they are and `drop` ems lower.
    struct Coat {
        float widening;
        float drop;
        Color top;
        Color bottom;
    };

    const Font& FontInUse() const { return m_font ? *m_font : Font::Default(); }
    void AddCoat(UiMesh& mesh, const Coat& coat) const;
    void AddGlyph(UiMesh& mesh, const ShapedGlyph& glyph, Vec2 pen, const Coat& coat) const;

    std::string m_text;
    Ref<Font> m_font;
    int m_fontSize = 42;
    Anchors m_alignment;
    bool m_wrap = false;
    bool m_shrink = true;
    float m_lineSpacing = 1;
    Color m_shade; ///< Multiplies the colour towards the foot of each line.
    float m_outline = 0;
    float m_drop = 0;
    Color m_outlineColor{0, 0, 0, 1};

    mutable TextLayout m_layout;
    mutable std::optional<TextFit> m_laidOutFor;
    uint32_t m_atlasGeneration = 0;

    AUTHORED_FIELDS(Label, Graphic, m_text, m_font, m_fontSize, m_alignment, m_wrap, m_shrink, m_lineSpacing, m_shade,
                    m_outline, m_drop, m_outlineColor)
};

} // namespace engine
