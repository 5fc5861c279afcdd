/*
 * Cuts named pictures out of one texture. SpriteAtlas reads the texture and makes a Sprite for
 * each entry, all referring to the atlas's own texture member, so the atlas must outlive their
 * use. WriteAtlas writes the same keys that Read expects.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine {
namespace {

Value FourNumbers(Vec4 v) {
    return Value::List({double(v.x), double(v.y), double(v.z), double(v.w)});
}

} // namespace

Sprite::Sprite(Ref<Texture> texture, SpriteEntry entry) : m_texture(texture), m_entry(std::move(entry)) {
    SetName(m_entry.name);
}

void Sprite::Read(const Value& file) {
    // Only SpriteAtlas::Read makes sprites from a file, as their entries mean nothing without its
    // texture.
    file.Fail("a sprite is part of an atlas");
}

Rect Sprite::UvRect() const {
    const Vec2 size(m_texture->Width(), m_texture->Height());
    return {m_entry.rect.min / size, m_entry.rect.max / size};
}

Bitmap Sprite::Pixels() const {
    const Bitmap& atlas = m_texture->Pixels();
    // The rectangle counts from the bottom, the rows from the top.
    const int left = static_cast<int>(m_entry.rect.min.x);
    // In an atlas 256 high, a rectangle from y 200 to 240 starts at row 256 - 240 = 16.
    const int top = atlas.height - static_cast<int>(m_entry.rect.max.y);
    Bitmap pixels(static_cast<int>(m_entry.rect.Size().x), static_cast<int>(m_entry.rect.Size().y), atlas.channels);
    // Goes row by row because a sprite's rows do not adjoin in a wider atlas.
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(atlas.At(left, top + y), pixels.width * atlas.channels, pixels.At(0, y));
    return pixels;
}

void SpriteAtlas::Read(const Value& file) {
    m_texture.Read(file.Require("texture"));
    for (const auto& [name, sprite] : file["sprites"].Entries()) {
        SpriteEntry entry{name, engine::Read<Rect>(sprite["rect"]), engine::Read<Vec4>(sprite["border"]),
                          sprite.Require("pixelsPerUnit").AsFloat()};
        // The negated test also catches NaN. Sizes in the world are divided by this number.
        if (entry.rect.IsEmpty() || !(entry.pixelsPerUnit > 0))
            sprite.Fail("the sprite \"" + name + "\" has no size");
        m_sprites[name] = std::make_unique<Sprite>(m_texture, std::move(entry));
    }
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // "icons#coin" looks up "coin". Without a '#', rfind gives npos, which plus 1 wraps to 0 and
    // keeps the whole name.
    const auto found = m_sprites.find(name.substr(name.rfind('#') + 1)); // Its whole path names it too.
    return found == m_sprites.end() ? nullptr : found->second.get();
}

Value WriteAtlas(const Bitmap& pixels, const std::vector<SpriteEntry>& sprites) {
    Value entries = Value::Map();
    for (const SpriteEntry& sprite : sprites)
        entries.Set(sprite.name, Value::Map({{"rect", FourNumbers({sprite.rect.min, sprite.rect.max})},
                                             {"border", FourNumbers(sprite.border)},
                                             {"pixelsPerUnit", double(sprite.pixelsPerUnit)}}));
    return Value::Map({{"texture", WriteTexture(pixels)}, {"sprites", std::move(entries)}});
}

} // namespace engine
