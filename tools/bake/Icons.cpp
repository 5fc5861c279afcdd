/*
 * Renders SVG files, packs them into one atlas per top folder below "icons", and adds font
 * descriptions as assets. An atlas goes from drawings to shelf positions, then to a bitmap with a
 * list of sprite rectangles, and the encoded result is cached by the names and text of its
 * sources. Each atlas or font is attempted on its own, so one mistake does not hold up the others.
 */
#include "bake/Icons.h"

#include "bake/Svg.h"
#include "engine/render/Sprite.h"

namespace bake {
namespace {

/// Clear pixels round each sprite, so that its neighbours stay out of it when it is drawn small.
constexpr int kGutter = 4;
// Where a shelf ends, not a hard limit: a single cell wider than this still gets a shelf and
// widens the atlas.
constexpr int kAtlasWidth = 1024;

// The picture plus a gutter on both sides, rounded up to a multiple of the gutter. A width of 10
// gives (10 + 11) / 4 * 4 = 20: 4 clear pixels, the picture, then 6 more.
glm::ivec2 CellOf(const Drawing& drawing) {
    // Whole gutters, so that a sprite lies on the pixel grid of the smaller copies of the atlas too.
    return (glm::ivec2(drawing.picture.width, drawing.picture.height) + 3 * kGutter - 1) / kGutter * kGutter;
}

void Stamp(Bitmap& atlas, const Bitmap& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.At(0, y), picture.width * 4, atlas.At(corner.x, corner.y + y));
}

/// Packs the drawings on shelves, tallest first.
Value Pack(std::vector<Drawing> drawings) {
    // The sort is stable, so drawings of equal height keep their order and the same input gives
    // the same layout.
    std::ranges::stable_sort(drawings, std::greater(), [](const Drawing& drawing) { return drawing.picture.height; });
    std::vector<glm::ivec2> corners;
    glm::ivec2 next(0);
    glm::ivec2 size(0);
    for (const Drawing& drawing : drawings) {
        // A full shelf ends here. The next one starts at size.y, the bottom of the tallest cell so
        // far, so shelves cannot overlap.
        if (next.x + CellOf(drawing).x > kAtlasWidth)
            next = {0, size.y};
        corners.push_back(next);
        size = glm::max(size, next + CellOf(drawing));
        next.x += CellOf(drawing).x;
    }

    Bitmap atlas(size.x, size.y);
    std::vector<SpriteEntry> sprites;
    for (size_t i = 0; i < drawings.size(); ++i) {
        Stamp(atlas, drawings[i].picture, corners[i] + kGutter);
        const Vec2 extent(drawings[i].picture.width, drawings[i].picture.height);
        // Corners count down from the top, sprite rectangles up from the bottom. In an atlas 64
        // high, a picture 10 high in the top shelf spans y from 64 - 0 - 4 - 10 = 50 to 60.
        const Vec2 min(corners[i].x + kGutter, size.y - corners[i].y - kGutter - extent.y);
        sprites.push_back({drawings[i].name, {min, min + extent}, drawings[i].border});
    }
    return WriteAtlas(atlas, sprites);
}

Value BuildAtlas(const Bakery& bakery, const std::string& name, const std::vector<ContentFile>& files) {
    std::string sources;
    for (const ContentFile& file : files)
        sources += file.name + file.ReadText();
    const std::string baked = bakery.Cached("icons-" + name, sources, [&] {
        std::vector<Drawing> drawings;
        for (const ContentFile& file : files)
            std::ranges::move(RenderSvg(file), std::back_inserter(drawings));
        return AssetFile{"SpriteAtlas", Pack(std::move(drawings))}.Encode();
    });
    // Fresh and cached results both pass through Decode, so callers get the same form either way.
    return AssetFile::Decode(baked).data;
}

void BakeAtlas(Bakery& bakery, const std::string& name, const std::vector<ContentFile>& files) {
    const Value atlas = BuildAtlas(bakery, name, files);
    bakery.AddAsset("icons/" + name, "SpriteAtlas", atlas);
    // Each YAML file beside the drawings adds the same atlas again as a bundled asset, under its
    // catalogue path.
    for (const ContentFile& file : bakery.List("icons/" + name, ".yaml")) {
        const Value options = file.ReadYaml();
        options.AllowKeys({"catalogue"});
        bakery.AddBundledAsset(options.Require("catalogue").AsText(), "SpriteAtlas", atlas);
    }
}

} // namespace

void BakeIcons(Bakery& bakery) {
    std::map<std::string, std::vector<ContentFile>> atlases;
    // "hud/Coin" goes to the atlas "hud". A name without a slash is taken whole, so a drawing
    // directly in "icons" gets an atlas of its own.
    for (const ContentFile& file : bakery.List("icons", ".svg"))
        atlases[file.name.substr(0, file.name.find('/'))].push_back(file);
    for (const auto& atlas : atlases)
        bakery.Attempt([&] { BakeAtlas(bakery, atlas.first, atlas.second); });
}

void BakeFonts(Bakery& bakery) {
    for (const ContentFile& file : bakery.List("fonts", ".yaml"))
        bakery.Attempt([&] { bakery.AddAsset("fonts/" + file.name, "Font", file.ReadYaml()); });
}

} // namespace bake
