#include "engine/ui/text/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

#include <utf8.h>

#include <set>

namespace engine {
namespace {

constexpr float kBoxAdvance = 0.6f;

bool IsControl(char32_t character) {
    return character < U' ';
}

/// A font with no face installed has been reported already, and is not reported again for each character.
ShapedGlyph StandIn(char32_t character, size_t cluster, bool report) {
    static std::set<char32_t> reported;
    // The insert comes last, so a character passed over while reporting is off can still be
    // reported later through another font.
    if (report && !IsControl(character) && reported.insert(character).second)
        Log::Warning(Format("No font has the character U+{0:X4}", uint32_t(character)));
    return {.character = character, .cluster = cluster, .advance = IsControl(character) ? 0 : kBoxAdvance};
}

} // namespace

std::u32string DecodeText(std::string_view text) {
    // The library throws for a text that ends inside a sequence, so blanks go behind it for the while.
    const std::string padded = std::string(text) + "    ";
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u32string characters;
    // A blank is one byte and cannot continue a sequence, so the four survive the repair and are
    // cut off here.
    utf8::utf8to32(valid.begin(), valid.end() - 4, std::back_inserter(characters));
    return characters;
}

std::string EncodeText(std::u32string_view characters) {
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

const Font& Font::Default() {
    static Ref<Font> loaded;
    if (!loaded)
        loaded = Resources::Load<Font>("fonts/Default");
    if (loaded)
        return *loaded;
    static const Font system;
    return system;
}

void Font::Read(const Value& data) {
    data.AllowKeys({"faces", "letterSpacing"});
    m_letterSpacing = engine::Read<float>(data["letterSpacing"]);
    m_faces.clear();
    for (const Value& face : data.Require("faces").Items()) {
        face.AllowKeys({"pattern", "fattening"});
        m_faces.push_back({face.Require("pattern").AsText(), engine::Read<float>(face["fattening"])});
    }
}

const Typeface* Font::Face::Get() const {
    // An empty optional means not looked up yet, while a null inside it means not installed, so a
    // missing face is not searched for again.
    if (!opened)
        opened = Typeface::Find(pattern);
    return *opened;
}

const Font::Face* Font::FaceFor(char32_t character) const {
    const auto face = std::ranges::find_if(m_faces, [&](const Face& f) { return f.Get() && f.Get()->Has(character); });
    return face == m_faces.end() || IsControl(character) ? nullptr : &*face;
}

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
    const std::u32string characters = DecodeText(text);
    const bool reportsCharacters = m_faces.empty() || std::ranges::any_of(m_faces, &Face::Get);
    std::vector<ShapedGlyph> glyphs;
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        // Taking one character before the loop guarantees progress. If "ab" is in one face and the
        // next character in another, the runs are [0, 2) and [2, 3).
        const Face* face = FaceFor(characters[end++]);
        while (face && end < characters.size() && FaceFor(characters[end]) == face)
            ++end;
        if (face)
            ShapeRun(*face, characters, begin, end, glyphs);
        else
            glyphs.push_back(StandIn(characters[begin], begin, reportsCharacters));
    }
    return glyphs;
}

void Font::ShapeRun(const Face& face, std::u32string_view text, size_t begin, size_t end,
                    std::vector<ShapedGlyph>& glyphs) const {
    const size_t first = glyphs.size();
    face.Get()->Shape(text, begin, end, glyphs);
    for (ShapedGlyph& glyph : std::span(glyphs).subspan(first)) {
        glyph.fattening = face.fattening;
        // Marks without an advance stay on their letter. Otherwise half the spacing goes on either
        // side: with 0.1, an advance of 0.5 becomes 0.6 and the glyph moves right by 0.05.
        if (glyph.advance > 0) {
            glyph.advance += m_letterSpacing;
            glyph.offset.x += m_letterSpacing / 2;
        }
    }
}

} // namespace engine
