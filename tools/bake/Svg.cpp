/*
 * Renders an SVG file into one or more bitmaps with librsvg and Cairo. The XML is parsed once, the
 * variant style sheets are taken out of it, and a single style element is then refilled for each
 * variant before the document is saved to text and rendered. Sizes and borders come from
 * attributes of the root element, and failures surface as ContentError with a line of the file.
 */
#include "bake/Svg.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

constexpr int kLargestSide = 1024;

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes ownership of `error`, which must not be null, and frees it as the exception leaves.
[[noreturn]] void Fail(const ContentFile& file, GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw ContentError(error->message, file.Line(1));
}

/// Cairo leaves each pixel as one premultiplied ARGB word.
void ToStraightRgba(Bitmap& picture) {
    for (size_t at = 0; at < picture.bytes.size(); at += 4) {
        uint32_t argb = 0;
        // The whole word is read before its four bytes are overwritten in place. Going through an
        // integer makes the channel shifts independent of the host's byte order.
        std::memcpy(&argb, &picture.bytes[at], 4);
        const uint32_t alpha = argb >> 24;
        // Dividing by alpha undoes the premultiplication: a stored red of 64 at alpha 128 becomes
        // 64 * 255 / 128 = 127. Fully transparent pixels become 0, which avoids a division by
        // zero.
        for (int channel = 0; channel < 3; ++channel)
            picture.bytes[at + channel] = alpha ? uint8_t((argb >> (16 - 8 * channel) & 255) * 255 / alpha) : 0;
        picture.bytes[at + 3] = uint8_t(alpha);
    }
}

/// The file's place goes with it, so that a drawing can use parts of its neighbours.
Owned<RsvgHandle> Load(const ContentFile& file, const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text);
    // The stream refers to the text without copying or freeing it, so `text` has to outlive the
    // synchronous load below.
    const Owned<GInputStream> stream(
        g_memory_input_stream_new_from_data(text.view().data(), std::ssize(text.view()), nullptr), g_object_unref);
    const Owned<GFile> place(g_file_new_for_path(file.path.c_str()), g_object_unref);
    GError* error = nullptr;
    RsvgHandle* svg =
        rsvg_handle_new_from_stream_sync(stream.get(), place.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    if (!svg)
        Fail(file, error);
    return {svg, g_object_unref};
}

Bitmap Rasterise(const ContentFile& file, const pugi::xml_document& document) {
    // A missing or non-numeric attribute reads as 0 and is refused by the check below.
    const int width = document.child("svg").attribute("width").as_int();
    const int height = document.child("svg").attribute("height").as_int();
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw ContentError("a drawing needs a width and a height of 1 to 1024 pixels", file.Line(1));

    const Owned<RsvgHandle> svg = Load(file, document);
    GError* error = nullptr;

    Bitmap picture(width, height);
    // The surface draws straight into the bitmap's bytes. The bitmap is declared first so that it
    // outlives the surface, and its rows must be exactly width * 4 bytes apart.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(picture.bytes.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error))
        Fail(file, error);
    // Cairo may hold back drawing until a flush, so the pixels are read only after it.
    cairo_surface_flush(surface.get());
    ToStraightRgba(picture);
    return picture;
}

Vec4 BorderOf(const ContentFile& file, pugi::xml_node svg) {
    Vec4 border(0);
    // Without the attribute the border is zero. In a drawing 48 wide, a left of 24 and a right of
    // 24 just fit, while 24 and 25 are refused.
    std::istringstream numbers(svg.attribute("data-border").as_string("0 0 0 0"));
    if (!(numbers >> border.x >> border.y >> border.z >> border.w) ||
        border.x + border.z > svg.attribute("width").as_float() ||
        border.y + border.w > svg.attribute("height").as_float())
        throw ContentError("data-border must be \"left bottom right top\", and fit the drawing", file.Line(1));
    return border;
}

} // namespace

std::vector<Drawing> RenderSvg(const ContentFile& file) {
    const std::string text = file.ReadText();
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw ContentError(result.description(),
                           file.Line(1 + int(std::ranges::count(text.substr(0, result.offset), '\n'))));

    pugi::xml_node svg = document.child("svg");
    const std::string name = file.path.stem();
    const Vec4 border = BorderOf(file, svg);
    std::map<std::string, std::string> variants;
    for (const pugi::xpath_node& style : svg.select_nodes("style[@data-variant]")) {
        // Variant names extend the file's: `hover` in Button.svg becomes Button_hover. The map
        // sorts the drawings by name, and of two styles with one name the later wins.
        variants[name + '_' + style.node().attribute("data-variant").value()] = style.node().child_value();
        // The node set was collected before the loop, so removing nodes does not disturb it. A
        // sheet left in place would apply to the other variants as well.
        svg.remove_child(style.node());
    }
    if (variants.empty())
        variants[name] = "";

    std::vector<Drawing> drawings;
    // Placed first, the variant's rules yield to the drawing's remaining style sheets where CSS
    // finds both equally specific.
    pugi::xml_text sheet = svg.prepend_child("style").text();
    for (const auto& [variant, rules] : variants) {
        sheet = rules.c_str();
        drawings.push_back({variant, Rasterise(file, document), border});
    }
    return drawings;
}

} // namespace bake
