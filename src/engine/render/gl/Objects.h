// Owners of OpenGL names. Headers in this folder are private to the renderer.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>

namespace engine::gl {

template <auto& Generate, auto& Delete>
class Name {
public:
    Name() { Generate(1, &_name); }
    ~Name() { Delete(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds a buffer and replaces its contents.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size_bytes()), items.data(), usage);
}

/// Feeds a shader input from a member of the `Vertex` records in the bound buffer.
template <class Vertex>
void Attribute(GLuint location, GLint count, std::size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// `assets/shaders/NAME.vert` and `NAME.frag`, compiled and linked.
class Program {
public:
    /// Where every program finds the uniform block of `common.glsl`.
    static constexpr GLuint SceneBinding = 0;

    Program(std::string_view name, std::string_view defines);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

    /// Lets the driver free what its compiler keeps between programs, if one was made since it last did: the
    /// software rasteriser's keeps its built-in functions, 6 MB, which cost the next program 2 ms to remake.
    static void LetCompilerRest();

private:
    GLuint _name;
};

} // namespace engine::gl
