/*
 * Packs glyph fields into one square texture, in rows from the top. Get looks a glyph up by face
 * and index, and on a miss Add reserves a place, copies the pixels and works out the rectangles. A
 * full atlas is wiped and its generation raised, so a holder of entries has to compare generations
 * and fetch again.
 */
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Room for some seven hundred Chinese characters.
constexpr int kSide = 2048;

} // namespace

GlyphAtlas::GlyphAtlas() : m_texture(std::make_unique<Texture>(Bitmap(kSide, kSide, 1))) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

float GlyphAtlas::LevelAt(float ems) {
    constexpr float kLowest = 0.04f;
    // At 0.1 em, or 5.6 of the 11 pixels of spread, this gives about 0.25. The floor keeps wide
    // outlines above 0, the level of empty texture.
    return std::max(kLowest, 128.f / 255 * (1 - ems * DistanceField::kPixelsPerEm / DistanceField::kSpread));
}

GlyphAtlas::Entry GlyphAtlas::Get(const ShapedGlyph& glyph) {
    const std::pair key(glyph.face, glyph.index);
    if (const auto known = m_entries.find(key); known != m_entries.end())
        return known->second;
    const Entry entry = Add(glyph.face ? glyph.face->Render(glyph.index) : DistanceField::Box());
    return m_entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const DistanceField& field) {
    // The spare column and row keep neighbouring glyphs from touching.
    const glm::ivec2 at = Reserve({field.width + 1, field.height + 1});
    Bitmap& pixels = m_texture->EditPixels();
    for (int y = 0; y < field.height; ++y)
        std::copy_n(field.pixels.begin() + y * field.width, field.width, pixels.At(at.x, at.y + y));

    const Vec2 size(field.width, field.height);
    const Vec2 fromPen(field.left, field.top - field.height);
    // Rows count from the top but uv from the bottom: a field 20 high at y 0 starts at 2028.
    const Vec2 inTexture(at.x, kSide - at.y - field.height);
    constexpr float kEm = DistanceField::kPixelsPerEm;
    return {{fromPen / kEm, (fromPen + size) / kEm}, {inTexture / float(kSide), (inTexture + size) / float(kSide)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (m_cursor.x + size.x > kSide)
        m_cursor = {0, m_cursor.y + std::exchange(m_rowHeight, 0)};
    if (m_cursor.y + size.y > kSide) {
        m_texture->EditPixels() = Bitmap(kSide, kSide, 1);
        m_entries.clear();
        m_cursor = {0, 0};
        m_rowHeight = 0;
        ++m_generation;
    }
    m_rowHeight = std::max(m_rowHeight, size.y);
    return std::exchange(m_cursor, {m_cursor.x + size.x, m_cursor.y});
}

} // namespace engine
