#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite in its object's XY plane, centred on it.
class SpriteRenderer final : public Renderer {
public:
    Ref<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_sprite = sprite; }

    Bounds WorldBounds() const override;
    ESurface Surface() const override;
    void Draw(DrawList& list) override;

private:
    Vec2 HalfSize() const;

    Ref<Sprite> m_sprite;
    bool m_faceCamera = false; ///< Ignores the object's rotation and faces whoever looks.

    AUTHORED_FIELDS(SpriteRenderer, Renderer, m_sprite, m_faceCamera)
};

} // namespace engine
