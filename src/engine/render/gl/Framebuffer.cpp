/*
 * Wraps what can be drawn on: off-screen framebuffers with colour and depth, and a depth-only
 * shadow map. Ensure reuses a framebuffer while its size and sample count match, and otherwise
 * replaces it. Surface is just a name and a size, so one taken from a framebuffer must not be used
 * after that is replaced.
 */
#include "engine/render/gl/Framebuffer.h"

#include <stdexcept>

namespace engine::gl {

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glViewport(0, 0, size.x, size.y);
}

void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.name);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Surface::ReadPixels() const {
    Bitmap pixels(size.x, size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    // OpenGL returns the bottom row first.
    pixels.FlipRows();
    return pixels;
}

void Clear(const std::optional<Color>& color) {
    // Colours are stored multiplied by alpha: white at alpha .5 clears to .5 in all four channels.
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear skips the depth while depth writes are off, as FlatPass leaves them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Framebuffer& Framebuffer::Ensure(std::optional<Framebuffer>& slot, glm::ivec2 size, int samples) {
    if (!slot || slot->m_size != size || slot->m_samples != samples)
        slot.emplace(size, samples);
    return *slot;
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : m_size(size), m_samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_name);
    Attach(GL_DEPTH_ATTACHMENT, m_depth, GL_DEPTH_COMPONENT24);
    if (samples > 1)
        Attach(GL_COLOR_ATTACHMENT0, m_color, GL_RGBA8);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               m_image.emplace(size, GL_RGBA8).Name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
}

void Framebuffer::Attach(GLenum attachment, GLuint buffer, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples means an ordinary buffer, to match the single-sample colour texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples > 1 ? m_samples : 0, format, m_size.x, m_size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

ShadowMap::ShadowMap(int size) : m_size(size), m_depth(glm::ivec2(size), GL_DEPTH_COMPONENT16) {
    // Applies to m_depth, which its constructor left bound, and makes shader lookups return a
    // comparison result.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depth.Name(), 0);
}

} // namespace engine::gl
