#pragma once

#include "engine/render/gl/Image.h"

#include <optional>

namespace engine::gl {

/// Something to draw on; name 0 is the window.
struct Surface {
    GLuint name = 0;
    glm::ivec2 size{0};

    void Bind() const;
    /// Also turns several samples a pixel into one.
    void CopyTo(const Surface& other) const;
    Bitmap ReadPixels() const;
};

/// Clears the depth of the bound surface and, when given one, its colour.
void Clear(const std::optional<Color>& color);

/// An off-screen surface with colour and depth. With one sample a pixel, its colour is an image.
class Framebuffer {
public:
    /// Keeps the framebuffer in `slot` when that already is as asked.
    static Framebuffer& Ensure(std::optional<Framebuffer>& slot, glm::ivec2 size, int samples = 1);

    Framebuffer(glm::ivec2 size, int samples);

    Surface GetSurface() const { return {m_name, m_size}; }
    const Image& ColorImage() const { return m_image.value(); }

private:
    void Attach(GLenum attachment, GLuint buffer, GLenum format) const;

    glm::ivec2 m_size;
    int m_samples;
    FramebufferHandle m_name;
    RenderbufferHandle m_color;
    RenderbufferHandle m_depth;
    std::optional<Image> m_image;
};

/// The depth of what the sun sees.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return m_size; }
    Surface GetSurface() const { return {m_name, glm::ivec2(m_size)}; }
    const Image& DepthImage() const { return m_depth; }

private:
    int m_size;
    FramebufferHandle m_name;
    Image m_depth;
};

} // namespace engine::gl
