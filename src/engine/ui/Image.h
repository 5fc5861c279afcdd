#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class EImageType {
    Simple, ///< Stretched as a whole.
    Sliced, ///< The sprite's borders keep their size, as far as the rectangle has room for them.
    Filled, ///< Only the fill amount of it shows.
};
BOOST_DESCRIBE_ENUM(EImageType, Simple, Sliced, Filled)

/// From the left, from the bottom, or clockwise from the top.
enum class EFillMethod { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(EFillMethod, Horizontal, Vertical, Radial)

/// A sprite, or without one a plain rectangle.
class Image : public Graphic {
public:
    Ref<Sprite> GetSprite() const { return m_sprite; }
    void SetSprite(Ref<Sprite> sprite) { Change(m_sprite, sprite); }
    EImageType ImageType() const { return m_type; }
    void SetImageType(EImageType type) { Change(m_type, type); }
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { Change(m_fillCenter, fill); }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }

    Ref<Texture> MainTexture() const override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    Rect DrawnRect() const;
    void AddSlices(UiMesh& mesh, const Rect& rect, const Rect& uv) const;
    void AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const;

    Ref<Sprite> m_sprite;
    EImageType m_type = EImageType::Sliced;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    float m_borderScale = 1;
    EFillMethod m_fillMethod = EFillMethod::Horizontal;
    float m_fillAmount = 1;

    AUTHORED_FIELDS(Image, Graphic, m_sprite, m_type, m_preserveAspect, m_fillCenter, m_borderScale, m_fillMethod,
                    m_fillAmount)
};

/// A whole texture, such as what a camera renders to.
class RawImage final : public Graphic {
public:
    Ref<Texture> MainTexture() const override { return m_texture; }
    void SetTexture(Ref<Texture> texture) { m_texture = texture; }

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    Ref<Texture> m_texture;

    AUTHORED_FIELDS(RawImage, Graphic, m_texture)
};

} // namespace engine
