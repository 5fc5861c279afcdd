#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ESurface {
    Opaque,     ///< Lit and shadowed.
    Decal,      ///< Unlit and blended, lying on the ground: it never covers an outline.
    Transparent ///< Unlit and blended, drawn last from back to front.
};
BOOST_DESCRIBE_ENUM(ESurface, Opaque, Decal, Transparent)

struct MaterialProperties {
    ESurface surface = ESurface::Opaque;
    Color color; ///< Multiplies the vertices' colours; on an opaque surface, after `saturation`.
    Ref<Texture> mainTexture;
    float saturation = 1; ///< 0 turns everything grey.
    bool castsShadow = true;
    float outlineWidth = 0; ///< In pixels of a screen 1920 high.
    Color outlineColor;
    bool openOutline = true;
};
BOOST_DESCRIBE_STRUCT(MaterialProperties, (),
                      (surface, color, mainTexture, saturation, castsShadow, outlineWidth, outlineColor, openOutline))

class Material final : public Asset {
public:
    Material() = default;
    explicit Material(const MaterialProperties& properties) : m_properties(properties) {}

    void Read(const Value& file) override;

    const MaterialProperties& Properties() const { return m_properties; }
    void SetColor(Color color) { m_properties.color = color; }
    /// The one float is "_OpenOutline" and the one texture "_MainTex". Other names are ignored.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> texture);

private:
    MaterialProperties m_properties;
};

} // namespace engine
