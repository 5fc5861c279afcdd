/*
 * Lays out a text and draws it as glyph quads from the shared atlas. The layout and the mesh are
 * cached separately: the layout depends on text, font and `TextFit`, the mesh also on colours,
 * outline and the atlas generation. Building the mesh adds one to three coats over the same
 * layout.
 */
#include "engine/ui/Label.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

/// The height of a capital, in ems: the stretch over which a label's shade sets in.
constexpr float kCapHeight = 0.7f;

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u00A0';
}

} // namespace

// The text is not part of `TextFit`, so the layout must be dropped by hand, as for the font. Size
// and rectangle are compared in `Layout`.
void Label::SetText(std::string text) {
    if (text != m_text)
        m_laidOutFor.reset();
    Change(m_text, text);
}

void Label::SetFont(Ref<Font> font) {
    m_laidOutFor.reset();
    Change(m_font, font);
}

void Label::SetOutline(float width, float drop, Color color) {
    Change(m_outline, width);
    Change(m_drop, drop);
    Change(m_outlineColor, color);
}

const TextLayout& Label::Layout() const {
    const TextFit fit{float(m_fontSize), m_lineSpacing, m_wrap, m_shrink, GetRect().Size()};
    if (fit != m_laidOutFor) {
        m_layout = TextLayout(FontInUse().Shape(m_text), fit);
        m_laidOutFor = fit;
    }
    return m_layout;
}

Ref<Texture> Label::MainTexture() const {
    return GlyphAtlas::Shared().GetTexture();
}

bool Label::MeshIsStale() const {
    return m_atlasGeneration != GlyphAtlas::Shared().Generation();
}

void Label::PopulateMesh(UiMesh& mesh) {
    // Noted before any glyph is fetched, so if fetching changes the generation, the mesh counts as
    // stale and is built again.
    m_atlasGeneration = GlyphAtlas::Shared().Generation();
    const Color outline = m_outlineColor.WithAlpha(m_outlineColor.a * GetColor().a);
    // Coats go from back to front: dropped copy, outline, then the text itself.
    if (m_drop != 0)
        AddCoat(mesh, {m_outline, m_drop, outline, outline});
    if (m_outline > 0)
        AddCoat(mesh, {m_outline, 0, outline, outline});
    AddCoat(mesh, {0, 0, GetColor(), GetColor() * m_shade});
}

void Label::AddCoat(UiMesh& mesh, const Coat& coat) const {
    const TextLayout& layout = Layout();
    for (size_t line = 0; line < layout.Lines().size(); ++line) {
        Vec2 pen = layout.LineOrigin(line, GetRect(), m_alignment.Middle());
        for (const ShapedGlyph& glyph : layout.Glyphs(layout.Lines()[line])) {
            // Blanks draw nothing but still move the pen.
            if (!IsBlank(glyph.character))
                AddGlyph(mesh, glyph, pen, coat);
            pen.x += glyph.advance * layout.FontSize();
        }
    }
}

// Reads `m_layout` directly, which `AddCoat` has just brought up to date through `Layout`.
void Label::AddGlyph(UiMesh& mesh, const ShapedGlyph& glyph, Vec2 pen, const Coat& coat) const {
    const GlyphAtlas::Entry entry = GlyphAtlas::Shared().Get(glyph);
    const float edge = GlyphAtlas::LevelAt(std::max(glyph.fattening, coat.widening));
    const auto corner = [&](Vec2 at) {
        // The height above the baseline also picks the colour: 0 is `bottom`, 0.7 is `top` and
        // 0.35 is halfway. The drop moves the glyph without shifting that shade.
        const Vec2 ems = glm::mix(entry.bounds.min, entry.bounds.max, at) + glyph.offset;
        return FlatVertex{Vec3(pen + (ems - Vec2(0, coat.drop)) * m_layout.FontSize(), 0),
                          glm::mix(entry.uv.min, entry.uv.max, at),
                          ToColor32(Lerp(coat.bottom, coat.top, ems.y / kCapHeight)), edge};
    };
    mesh.AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

} // namespace engine
