#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// Where a named picture lies in a texture.
struct SpriteEntry {
    std::string name;
    Rect rect;      ///< In pixels, from the bottom left of the texture.
    Vec4 border{0}; ///< Left, bottom, right and top pixels that a sliced image does not stretch.
    float pixelsPerUnit = 100;
};

/// A picture in an atlas; its path is "<atlas>#<name>".
class Sprite final : public Asset {
public:
    Sprite(Ref<Texture> texture, SpriteEntry entry);

    void Read(const Value& file) override;

    Ref<Texture> GetTexture() const { return m_texture; }
    const Rect& PixelRect() const { return m_entry.rect; }
    const Vec4& Border() const { return m_entry.border; }
    float PixelsPerUnit() const { return m_entry.pixelsPerUnit; }
    Rect UvRect() const;
    /// A copy of its own pixels, top row first.
    Bitmap Pixels() const;

private:
    Ref<Texture> m_texture;
    SpriteEntry m_entry;
};

/// Sprites that share one texture, and so one draw call.
class SpriteAtlas final : public Asset {
public:
    void Read(const Value& file) override;

    /// None when the atlas has no sprite of that name.
    Ref<Sprite> GetSprite(std::string_view name) const;
    Ref<Object> Inner(std::string_view name) override { return GetSprite(name); }

private:
    Texture m_texture;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m_sprites;
};

/// The asset file of an atlas.
Value WriteAtlas(const Bitmap& pixels, const std::vector<SpriteEntry>& sprites);

} // namespace engine
