#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A soft dark patch on the ground straight below its object. It fades as the object rises, and an object that has
/// sunk into the ground has none.
class BlobShadow final : public Renderer {
public:
    Bounds WorldBounds() const override;
    ESurface Surface() const override { return ESurface::Decal; }
    void Draw(DrawList& list) override;

private:
    /// Takes the unit circle of the XZ plane to the patch.
    Mat4 Placement() const;

    Vec2 m_radius{1}; ///< Across and along the object.

    AUTHORED_FIELDS(BlobShadow, Renderer, m_radius)
};

} // namespace engine
