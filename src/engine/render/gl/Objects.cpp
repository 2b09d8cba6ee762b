/*
 * Builds an OpenGL program from a vertex and a fragment shader file and a set of defines, and
 * throws an Error if a file is missing or a stage does not compile or link. Each program made also
 * raises a flag, which LetCompilerRest lowers when it releases the compiler.
 */
#include "engine/render/gl/Objects.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

#include <array>
#include <atomic>

namespace engine::gl {
namespace {

using Message = std::array<char, 1024>;

/// Programs are made on whichever thread holds the context, which may be lent to another meanwhile.
std::atomic<bool> hasCompiledSinceRest = false;

std::string Source(const std::string& file) {
    std::optional<std::string> text = Resources::Current().ReadFile(file);
    if (!text) {
        throw Error("{} is missing", file);
    }
    return std::move(*text);
}

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // GLSL wants the version before all else, and the defines must precede the code that tests
    // them. The line directive makes the driver's messages count from the start of the stage's own
    // file.
    const std::string source = fmt::format("#version 300 es\n{}\n{}\n#line 1\n{}", defines,
                                           Source("shaders/common.glsl"), Source(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A log longer than the array is cut short but still ends in a zero.
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glDeleteShader(shader); // It lives on with the program.
    if (!compiled) {
        throw Error("{} does not compile: {}", file, message.data());
    }
}

} // namespace

Program::Program(std::string_view name, std::string_view defines) : _name(glCreateProgram()) {
    hasCompiledSinceRest = true;
    Attach(_name, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    Attach(_name, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        throw Error("The shaders \"{}\" do not link: {}", name, message.data());
    }
    // Block indices exist only once the program is linked.
    glUniformBlockBinding(_name, glGetUniformBlockIndex(_name, "Scene"), SceneBinding);
}

void Program::LetCompilerRest() {
    // Reading and clearing in one step keeps a program made meanwhile on another thread from going
    // unnoticed.
    if (hasCompiledSinceRest.exchange(false)) {
        glReleaseShaderCompiler();
    }
}

} // namespace engine::gl
