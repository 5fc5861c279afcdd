#pragma once

#include "bake/Bakery.h"
#include "engine/render/Bitmap.h"

namespace bake {

struct Drawing {
    std::string name;
    Bitmap picture;
    Vec4 border{0};
};

/// The picture in an SVG file, or one for each of its `<style data-variant="…">` elements.
std::vector<Drawing> RenderSvg(const ContentFile& file);

} // namespace bake
