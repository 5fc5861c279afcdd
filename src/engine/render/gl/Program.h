#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Handles.h"

#include <map>
#include <string>

namespace engine::gl {

struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

/// A linked pair of shaders. `Set` acts on the program in use.
class Program {
public:
    /// Throws with the driver's message when the source is refused.
    Program(const ShaderSource& source, const std::string& defines);
    ~Program() { glDeleteProgram(m_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_name); }
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(m_name, name); }

    GLuint m_name;
};

/// The variants of one shader, each compiled when it is first used. Leaving out what a draw does not need is what
/// keeps a software driver fast.
class Shader {
public:
    explicit Shader(const ShaderSource& source) : m_source(source) {}

    const Program& Use(std::initializer_list<std::pair<const char*, int>> defines = {});

private:
    ShaderSource m_source;
    std::map<std::string, Program> m_variants;
};

} // namespace engine::gl
