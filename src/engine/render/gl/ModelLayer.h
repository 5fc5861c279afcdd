#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

/// The sheet on which the models of a screen are drawn before they are laid over it. It has several pixels for each
/// of the screen's, so their edges are smooth at any quality, and it fades as a whole, so they never show their
/// insides.
class ModelLayer {
public:
    /// Clears the sheet for the part of `surface` that the batch covers and binds it; false when that is nothing.
    bool Begin(const DrawList::Batch& batch, const View& view, const Surface& surface);
    /// Blends the sheet over the surface, which is bound again.
    void End(float opacity);

private:
    Shader m_shader{kLayerShader};
    VertexArrayHandle m_noVertices;
    /// It only ever grows, because the area changes with every frame of an animation.
    std::optional<Framebuffer> m_sheet;
    Surface m_surface;
    glm::ivec2 m_from{0};
    glm::ivec2 m_size{0};
};

} // namespace engine::gl
