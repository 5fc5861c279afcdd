/*
 * Builds GL programs from a vertex and a fragment source and keeps one for each distinct text of
 * defines. Shader::Use turns the defines into text, looks that up among its variants and, on a
 * miss, constructs a Program, which compiles and links both stages or throws.
 */
#include "engine/render/gl/Program.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine::gl {
namespace {

// The version directive must come before everything else, so this is the first piece of each
// shader.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

void Attach(GLuint program, GLenum stage, const std::string& defines, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {kPreamble, defines.c_str(), body};
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A shader that is still attached is only marked for deletion, so its status and log can be
    // read below, and it goes when the program does, even after a throw.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw std::runtime_error(fmt::format("a shader does not compile: {}", message));
    }
}

void Link(GLuint program, const ShaderSource& source, const std::string& defines) {
    Attach(program, GL_VERTEX_SHADER, defines, source.vertex);
    Attach(program, GL_FRAGMENT_SHADER, defines, source.fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[1024] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        throw std::runtime_error(fmt::format("a shader does not link: {}", message));
    }
}

} // namespace

Program::Program(const ShaderSource& source, const std::string& defines) : m_name(glCreateProgram()) {
    // A refused program has no destructor to delete it.
    try {
        Link(m_name, source, defines);
    } catch (...) {
        glDeleteProgram(m_name);
        throw;
    }
}

const Program& Shader::Use(std::initializer_list<std::pair<const char*, int>> defines) {
    std::string text;
    for (const auto& [name, value] : defines)
        text += fmt::format("#define {} {}\n", name, value);
    // The text is the key, so the same defines in another order make a second variant. A
    // constructor that throws leaves no entry behind.
    const Program& program = m_variants.try_emplace(text, m_source, text).first->second;
    program.Use();
    return program;
}

} // namespace engine::gl
