#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/text/Typeface.h"

namespace engine {

/// Typefaces of the system in order of preference: each character comes from the first that has it.
class Font final : public Asset {
public:
    /// The resource "fonts/Default", or else whatever the system prefers.
    static const Font& Default();

    void Read(const Value& data) override;

    /// A character that no face has becomes a box and is logged once; broken UTF-8 becomes a replacement mark.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;

private:
    struct Face {
        std::string pattern;
        float fattening = 0;
        mutable std::optional<const Typeface*> opened;

        const Typeface* Get() const;
    };

    const Face* FaceFor(char32_t character) const;
    void ShapeRun(const Face& face, std::u32string_view text, size_t begin, size_t end,
                  std::vector<ShapedGlyph>& glyphs) const;

    std::vector<Face> m_faces{Face{}};
    float m_letterSpacing = 0;
};

/// The characters of a UTF-8 text, with a replacement mark for each broken sequence; and the way back.
std::u32string DecodeText(std::string_view text);
std::string EncodeText(std::u32string_view characters);

} // namespace engine
