/*
 * Draws blended triangles with one vertex buffer for the whole list and a fresh set of indices for
 * each batch. Begin uploads the vertices and keeps the view's matrix, so it must come before the
 * Draw calls of that list. Draw sets the blend, cull and depth state it needs and leaves it set,
 * with depth writes off.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/render/gl/Image.h"

namespace engine::gl {

FlatPass::FlatPass(DrawStats& stats) : m_stats(stats) {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    Attribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
    Attribute(3, 1, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, edge));
}

void FlatPass::Begin(const DrawList& list) {
    m_worldToClip = list.GetView().WorldToClip();
    Fill(GL_ARRAY_BUFFER, m_vertices, list.Vertices(), GL_STREAM_DRAW);
}

void FlatPass::Draw(const DrawList::Batch& batch, bool testDepth) {
    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha, as Image does for four-channel textures.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    Switch(GL_DEPTH_TEST, testDepth);

    if (batch.texture)
        Image::Bind(*batch.texture);
    const int channels = batch.texture ? batch.texture->Channels() : 0;
    const Program& program = m_shader.Use({{"CHANNELS", channels}, {"FADED", batch.saturation != 1}});
    program.Set("worldToClip", m_worldToClip);
    program.Set("saturation", batch.saturation);

    // The layout must be bound first, since it records the index buffer that Fill binds.
    glBindVertexArray(m_layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_indices, batch.indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, nullptr);
    m_stats.Count(batch.indices.size() / 3);
}

} // namespace engine::gl
