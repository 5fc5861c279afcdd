/*
 * Finds system fonts through Fontconfig, shapes text with HarfBuzz and renders glyphs as distance
 * fields with FreeType. Find opens a pattern once and keeps the result, and Open loads the same
 * file into both libraries, so the glyph indices that Shape yields are those that Render takes.
 * Shape works in ems and Render in pixels at kPixelsPerEm to the em.
 */
#include "engine/ui/text/Typeface.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb.h>

#include <algorithm>
#include <map>
#include <optional>

namespace engine {
namespace {

// Makes a C library's release function the deleter of a unique_ptr, which does not call it for a
// null handle.
template <auto Free>
struct FreedBy {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

FT_Library FreeType() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        const FT_Int spread = DistanceField::kSpread;
        // This sets the renderer that works from bitmaps, the one Render ends up in. Its spread
        // has to equal kSpread, because Box and GlyphAtlas::LevelAt reckon with that slope.
        FT_Property_Set(made, "bsdf", "spread", &spread);
        return made;
    }();
    return library;
}

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

// A font can carry several family names, for instance one per language, so a match with one of
// them is enough.
bool SameFamily(FcPattern* found, const FcChar8* wanted) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(family, wanted) == 0)
            return true;
    return false;
}

/// Fontconfig always answers with something, so a face of another family counts as not found.
std::optional<FontFile> Locate(const std::string& name) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!wanted)
        return std::nullopt;
    // Stays null if the pattern names no family; whatever Fontconfig finds is then accepted.
    FcChar8* family = nullptr;
    FcPatternGetString(wanted.get(), FC_FAMILY, 0, &family);

    // Substitution adds families to the pattern it works on. Doing it on a copy leaves `family`,
    // which points into `wanted`, as the name that was asked for.
    const Owned<FcPattern, FcPatternDestroy> query(FcPatternDuplicate(wanted.get()));
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result{};
    const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(nullptr, query.get(), &result));
    FcChar8* path = nullptr;
    if (!found || (family && !SameFamily(found.get(), family)) ||
        FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    // The path belongs to `found`, so it is copied before that pattern is destroyed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

} // namespace

DistanceField DistanceField::Box() {
    const Vec2 half = Vec2(0.2f, 0.31f) * float(kPixelsPerEm);
    const float halfStroke = 0.03f * kPixelsPerEm;
    // Half the box, half its stroke and the spread, doubled: 11.2 + 1.68 rounds up to 13, plus 11
    // makes 24, so the field is 48 wide, and likewise 62 high.
    const glm::ivec2 size = glm::ivec2(glm::ceil(half + halfStroke) + float(kSpread)) * 2;

    DistanceField box{.width = size.x,
                      .height = size.y,
                      .left = int(0.3f * kPixelsPerEm) - size.x / 2,
                      .top = size.y - kSpread,
                      .pixels = {}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The larger component is 0 on the middle of the stroke, negative in the hollow and
            // positive outside. Its absolute value thus treats both sides of the stroke alike: the
            // middle gets 147, the stroke's edge 128.
            const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - Vec2(size) / 2.0f) - half;
            const float inside = halfStroke - std::abs(std::max(beyond.x, beyond.y));
            box.pixels.push_back(uint8_t(std::clamp(128 + 128 * inside / kSpread, 0.0f, 255.0f)));
        }
    }
    return box;
}

struct Typeface::Handles {
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    // Shared by all Shape calls on this face, so two of them must not overlap.
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typeface::Typeface(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}

// Defined here because Handles is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
Typeface::~Typeface() = default;

const Typeface* Typeface::Find(const std::string& pattern) {
    static std::map<std::string, std::unique_ptr<Typeface>> faces;
    // A failed pattern keeps its null entry, so it is neither searched for nor logged again.
    // Entries are not erased, which lets glyphs and atlas keys hold plain pointers to faces.
    const auto [entry, isNew] = faces.try_emplace(pattern);
    if (isNew && !(entry->second = Open(pattern)))
        Log::Warning("The font \"" + pattern + "\" is not installed");
    return entry->second.get();
}

std::unique_ptr<Typeface> Typeface::Open(const std::string& pattern) {
    const std::optional<FontFile> file = Locate(pattern);
    FT_Face outlines = nullptr;
    if (!file || FT_New_Face(FreeType(), file->path.c_str(), file->faceIndex, &outlines) != 0)
        return nullptr;
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(outlines, 0, DistanceField::kPixelsPerEm);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file->path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), unsigned(file->faceIndex)));
    auto handles = std::make_unique<Handles>();
    handles->outlines.reset(outlines);
    // The HarfBuzz font keeps its own references to face and blob, so the local owners may let go.
    // Its scale is left at the font's design units, which is why Shape divides by units_per_EM.
    handles->shaper.reset(hb_font_create(face.get()));
    return std::unique_ptr<Typeface>(new Typeface(std::move(handles)));
}

bool Typeface::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(m_handles->outlines.get(), character) != 0;
}

void Typeface::Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const {
    // Letters are spaced out, and a ligature would stand out among them.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = m_handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with the run marked inside it, so the shaper sees the neighbouring
    // characters, and clusters come back as indices into the whole text.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), unsigned(begin),
                        int(end - begin));
    // Set before the guess, which fills in only what is still unset, such as the script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_handles->shaper.get(), buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = m_handles->outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.face = this,
                          .index = infos[i].codepoint,
                          .character = text[infos[i].cluster],
                          .cluster = infos[i].cluster,
                          .advance = float(places[i].x_advance) / em,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
}

DistanceField Typeface::Render(uint32_t glyph) const {
    // FT_LOAD_RENDER leaves a coverage bitmap in the slot, and the second render converts that
    // into distances. A blank has no rows and returns an empty field before the conversion, as a
    // failure does.
    FT_Face face = m_handles->outlines.get();
    // Measuring from the coverage bitmap is many times faster than from the curves, and copes with contours
    // that overlap.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0 ||
        face->glyph->bitmap.rows == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    DistanceField field{.width = int(bitmap.width),
                        .height = int(bitmap.rows),
                        .left = face->glyph->bitmap_left,
                        .top = face->glyph->bitmap_top,
                        .pixels = {}};
    for (int y = 0; y < field.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width; the copy leaves the
        // padding out.
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        field.pixels.insert(field.pixels.end(), row, row + field.width);
    }
    return field;
}

} // namespace engine
