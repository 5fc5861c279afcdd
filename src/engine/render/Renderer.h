#pragma once

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is enabled.
class Renderer : public Component {
public:
    /// Those that are active and enabled.
    static const std::vector<Ref<Renderer>>& All();

    /// The material as authored or set, which other renderers may use too. None is the plain, opaque one.
    Ref<Material> SharedMaterial() const { return m_ownMaterial ? m_ownMaterial.get() : m_material; }
    /// This renderer's private copy of its material, made on the first call.
    Ref<Material> OwnMaterial();
    void SetMaterial(Ref<Material> material);

    /// Multiplies the material's colour.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    virtual ESurface Surface() const { return Properties().surface; }
    virtual void Draw(DrawList& list) = 0;

    void EnableStep() override;
    void DisableStep() override;

protected:
    const MaterialProperties& Properties() const;

private:
    Ref<Material> m_material;
    Color m_color;
    std::unique_ptr<Material> m_ownMaterial;
    size_t m_place = 0; ///< In `All()`.

    AUTHORED_FIELDS(Renderer, Component, m_material, m_color)
};

} // namespace engine
