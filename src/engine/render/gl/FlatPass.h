#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

/// Draws the unlit, blended triangles of a list.
class FlatPass {
public:
    explicit FlatPass(DrawStats& stats);

    /// Takes over the vertices that the list's batches refer to.
    void Begin(const DrawList& list);
    void Draw(const DrawList::Batch& batch, bool testDepth);

private:
    DrawStats& m_stats;
    Shader m_shader{kFlatShader};
    VertexArrayHandle m_layout;
    BufferHandle m_vertices;
    BufferHandle m_indices;
    Mat4 m_worldToClip{1};
};

} // namespace engine::gl
