#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/Typeface.h"

#include <map>

namespace engine {

/// The one texture that holds every glyph on screen. Glyphs are distance fields, so one entry serves every size,
/// weight and outline.
class GlyphAtlas {
public:
    struct Entry {
        Rect bounds; ///< In ems, from the pen.
        Rect uv;
    };

    static GlyphAtlas& Shared();

    /// The value of the field at `ems` outside a glyph's edge.
    static float LevelAt(float ems);

    /// Renders the glyph if it is new. When there is no room for it, the atlas starts again empty.
    Entry Get(const ShapedGlyph& glyph);
    Ref<Texture> GetTexture() const { return m_texture.get(); }
    /// Counts the times that the atlas started again; entries from before then are void.
    uint32_t Generation() const { return m_generation; }

private:
    GlyphAtlas();

    Entry Add(const DistanceField& field);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unique_ptr<Texture> m_texture;
    std::map<std::pair<const Typeface*, uint32_t>, Entry> m_entries;
    glm::ivec2 m_cursor{0};
    int m_rowHeight = 0;
    uint32_t m_generation = 0;
};

} // namespace engine
