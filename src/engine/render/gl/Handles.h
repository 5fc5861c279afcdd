#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one object of the driver.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &m_name); }
    ~Handle() { Delete(1, &m_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Replaces the contents of a buffer, and leaves it bound.
template <class Range>
void Fill(GLenum target, GLuint buffer, const Range& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(items[0]), items.data(), usage);
}

/// Feeds a shader input from the bound vertex buffer. Whole numbers arrive as fractions of their range.
inline void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

} // namespace engine::gl
