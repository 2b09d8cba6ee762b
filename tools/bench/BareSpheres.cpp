/*
 * Draws many shaded spheres with plain OpenGL calls, one mesh in a single instanced call, and
 * measures how long that takes. The constructor builds the program, the mesh and two framebuffers:
 * a multisampled one to draw into and a plain one that receives the resolved colours. Draw fills
 * both and waits for the GPU; Show copies the plain one to the screen, so it comes after a Draw.
 * The free functions supply a mesh fineness, a heap of spheres and a projection, all measured in
 * pixels. The object needs its OpenGL context current from construction to destruction.
 */
#include "bench/BareSpheres.h"

#include "bench/Meter.h"
#include "engine/core/Error.h"
#include "engine/render/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>

namespace Tolvane::Bench {
namespace {

// Colour and depth must have the same number of samples, or the framebuffer is incomplete.
constexpr int Samples = 4;
constexpr int MostSubdivisions = 5;
constexpr float HalfPixel = 0.5F;
constexpr int HeapedSpheres = 300;
constexpr int HeapColumns = 20;

// These are indices into the arrays of OpenGL names, so a new entry also needs a larger array and
// larger counts where the names are made and deleted.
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

// Normals shorten as they are interpolated across a triangle, hence the normalize. The light's
// vector is about 0.985 long, so the brightest point reaches 0.3 + 0.7 * 0.985, just under 1.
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
    // The attached shader is only marked here, and goes when the program is deleted.
    glDeleteShader(shader);
}

/// How far inside the sphere the middle of the mesh's worst edge lies, for a radius of 1. An outline is made
/// of edges, and strays from the circle most at their middles.
float Sag(const engine::MeshData& sphere) {
    // Dividing by the farthest vertex makes the result independent of the size of the mesh.
    float radius = 0;
    for (const Vec3& vertex : sphere.Vertices) {
        radius = std::max(radius, glm::length(vertex));
    }
    float nearest = radius;
    for (std::size_t corner = 0; corner < sphere.Triangles.size(); ++corner) {
        // The third corner of a triangle joins back to its first: after corner 5 comes 3, while
        // after 4 comes 5.
        const std::size_t next = corner % 3 == 2 ? corner - 2 : corner + 1;
        const Vec3 middle =
            (sphere.Vertices[sphere.Triangles[corner]] + sphere.Vertices[sphere.Triangles[next]]) / 2.0F;
        nearest = std::min(nearest, glm::length(middle));
    }
    return 1 - nearest / radius;
}

} // namespace

int FairSubdivisions(float radiusInPixels) {
    int subdivisions = 0;
    // The sag grows with the radius: at 30 pixels it must be under 1/60 of the radius to stay
    // below half a pixel. The loop takes the coarsest mesh that manages this, or the finest
    // allowed if none does.
    while (subdivisions < MostSubdivisions &&
           Sag(engine::shapes::Sphere(subdivisions)) * radiusInPixels >= HalfPixel) {
        ++subdivisions;
    }
    return subdivisions;
}

std::vector<Vec4> HeapOfSpheres(Vec2 screen) {
    std::vector<Vec4> spheres;
    const float across = 2 * UsualBallPixels;
    // 300 spheres in 20 columns make 15 rows, and this corner centres a block of 20 by 15
    // diameters on the screen.
    const Vec2 corner = screen / 2.0F - Vec2(HeapColumns, HeapedSpheres / HeapColumns) * across / 2.0F;
    for (int sphere = 0; sphere < HeapedSpheres; ++sphere) {
        // Every other row sits in the gaps of the one below, as balls at rest do.
        const Vec2 place(float(sphere % HeapColumns) + float(sphere / HeapColumns % 2) / 2,
                         float(sphere / HeapColumns));
        // Sphere 21, for example, is the second in the second row, at 1.5 and 1 diameters from the
        // corner.
        spheres.emplace_back(corner + place * across, 0, UsualBallPixels);
    }
    return spheres;
}

Mat4 PixelProjection(Vec2 screen) {
    // Deep enough for the spheres, which face the viewer along -z.
    const float depth = 4 * UsualBallPixels;
    // One unit is one pixel, so positions and radii from HeapOfSpheres go in unscaled.
    return glm::ortho(0.0F, screen.x, 0.0F, screen.y, -depth, depth);
}

BareSpheres::BareSpheres(int width, int height, int subdivisions) : _width(width), _height(height) {
    _program = glCreateProgram();
    Compile(_program, GL_VERTEX_SHADER, VertexShader);
    Compile(_program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(_program);
    // The location exists only after linking.
    _viewProjection = glGetUniformLocation(_program, "viewProjection");

    const engine::MeshData sphere = engine::shapes::Sphere(subdivisions);
    _indexCount = GLsizei(sphere.Triangles.size());
    glGenVertexArrays(1, &_layout);
    glGenBuffers(3, _buffers);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[Vertices]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sphere.Vertices.size() * sizeof(Vec3)), sphere.Vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    // The vertex array remembers this binding, so it has to be bound by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[Indices]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(sphere.Triangles.size() * sizeof(std::uint32_t)),
                 sphere.Triangles.data(), GL_STATIC_DRAW);
    // The buffer is still empty. The attribute remembers which buffer is bound at this point, and
    // Draw later fills that same one.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[Instances]);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
    // Moves on once per sphere instead of once per vertex.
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
    // Everything the picture depends on is set here, since other drawing may have changed it. The
    // scissor would also cut the clear and the copy, and without the depth mask the clear would
    // leave old depths.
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
    // Gives the buffer new storage, so the heap may change in size between calls.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(spheres.size_bytes()), spheres.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(spheres.size()));

    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[Multisampled]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[Resolved]);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // OpenGL calls may return before the work is done. Without this wait the time would leave out
    // most of the drawing.
    glFinish();
    return WallMilliseconds() - start;
}

void BareSpheres::Show() const {
    // Reads the resolved picture, which has one sample per pixel. The copy is not part of the time
    // that Draw returns.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffers[Resolved]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Tolvane::Bench
