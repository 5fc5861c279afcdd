#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Handles.h"

namespace engine::gl {

/// A texture in the driver's memory.
class Image {
public:
    /// Uploads the pixels if the driver does not have them as they are now.
    static void Bind(const Texture& texture);

    explicit Image(const Bitmap& pixels);
    /// An image to draw into.
    Image(glm::ivec2 size, GLenum format);

    GLuint Name() const { return m_name; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_name); }

private:
    void Allocate(glm::ivec2 size, GLenum format, int levels);

    TextureHandle m_name;
};

} // namespace engine::gl
