#include "bench/BareSpheres.h"

#include "bench/Meter.h"
#include "engine/core/Error.h"
#include "engine/render/Shapes.h"

#include <array>

namespace Tolvane::Bench {
namespace {

constexpr int Samples = 4;
/// The sphere of 80 triangles, as a plain renderer would draw balls a few pixels across.
constexpr int Subdivisions = 1;

enum Buffer { Vertices, Indices, Instances };
enum Storage { MultiColor, MultiDepth, ResolvedColor };
enum Target { Multisampled, Resolved };

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 sphere;
uniform mat4 viewProjection;
out vec3 normal;
void main() {
    normal = position * 2.0;
    gl_Position = viewProjection * vec4(sphere.xyz + position * 2.0 * sphere.w, 1.0);
})";

constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
in vec3 normal;
out vec4 pixel;
void main() {
    pixel = vec4(vec3(0.3 + 0.7 * max(dot(normalize(normal), vec3(-0.5, 0.6, -0.6)), 0.0)), 1.0);
})";

void Compile(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw engine::Error("The bare scene's shader does not compile: {}", message.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

BareSpheres::BareSpheres(int width, int height) : _width(width), _height(height) {
    _program = glCreateProgram();
    Compile(_program, GL_VERTEX_SHADER, VertexShader);
    Compile(_program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(_program);
    _viewProjection = glGetUniformLocation(_program, "viewProjection");

    const engine::MeshData sphere = engine::shapes::Sphere(Subdivisions);
    _indexCount = GLsizei(sphere.Triangles.size());
    glGenVertexArrays(1, &_layout);
    glGenBuffers(3, _buffers);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[Vertices]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sphere.Vertices.size() * sizeof(Vec3)), sphere.Vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[Indices]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sphere.Triangles.size() * sizeof(std::uint32_t)),
                 sphere.Triangles.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[Instances]);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);

    glGenRenderbuffers(3, _renderbuffers);
    glGenFramebuffers(2, _framebuffers);
    const auto attach = [&](Target target, GLenum attachment, Storage storage, GLenum format, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[storage]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[target]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, _renderbuffers[storage]);
    };
    attach(Multisampled, GL_COLOR_ATTACHMENT0, MultiColor, GL_RGBA8, Samples);
    attach(Multisampled, GL_DEPTH_ATTACHMENT, MultiDepth, GL_DEPTH_COMPONENT24, Samples);
    attach(Resolved, GL_COLOR_ATTACHMENT0, ResolvedColor, GL_RGBA8, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw engine::Error("The bare scene cannot be drawn at {} by {} pixels", width, height);
    }
}

BareSpheres::~BareSpheres() {
    glDeleteFramebuffers(2, _framebuffers);
    glDeleteRenderbuffers(3, _renderbuffers);
    glDeleteBuffers(3, _buffers);
    glDeleteVertexArrays(1, &_layout);
    glDeleteProgram(_program);
}

double BareSpheres::Draw(std::span<const Vec4> spheres, const Mat4& viewProjection) {
    const double start = WallMilliseconds();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[Multisampled]);
    glViewport(0, 0, _width, _height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glClearColor(0.5F, 0.7F, 0.9F, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glUseProgram(_program);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[Instances]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(spheres.size_bytes()), spheres.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(spheres.size()));

    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[Multisampled]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[Resolved]);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFinish();
    return WallMilliseconds() - start;
}

} // namespace Tolvane::Bench
