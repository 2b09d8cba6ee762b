// The yardstick for a drawn frame: instanced spheres and nothing else, under the game's anti-aliasing.
#pragma once

#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <span>

namespace Tolvane::Bench {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// Draws plain lit spheres, with four samples a pixel that are then resolved, as the game draws its world.
/// It needs the current OpenGL ES 3.0 context, and leaves the game's bindings in a state the game resets
/// at every frame.
class BareSpheres {
public:
    BareSpheres(int width, int height);
    ~BareSpheres();
    BareSpheres(const BareSpheres&) = delete;
    BareSpheres& operator=(const BareSpheres&) = delete;

    /// Each sphere is a centre and a radius. Returns the milliseconds until the GPU was done.
    double Draw(std::span<const Vec4> spheres, const Mat4& viewProjection);

private:
    int _width;
    int _height;
    GLuint _program = 0;
    GLint _viewProjection = -1;
    GLuint _layout = 0;
    GLuint _buffers[3] = {};
    GLsizei _indexCount = 0;
    GLuint _renderbuffers[3] = {};
    GLuint _framebuffers[2] = {};
};

} // namespace Tolvane::Bench
