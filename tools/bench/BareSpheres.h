// The yardstick for a drawn frame: instanced spheres and nothing else, under the game's anti-aliasing.
#pragma once

#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <span>
#include <vector>

namespace Tolvane::Bench {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// The fewest subdivisions of the icosahedron that still look round for spheres of this radius in pixels:
/// their outline strays from a circle by less than half a pixel.
int FairSubdivisions(float radiusInPixels);

/// The radius in pixels of the balls that a plain renderer draws for the bare scenes where none are at hand:
/// that of a level's balls at 540x960.
inline constexpr float UsualBallPixels = 3;

/// The bare scene's usual load: 300 spheres of `UsualBallPixels` heaped in the middle of a screen of that
/// size, in a projection of its pixels.
std::vector<Vec4> HeapOfSpheres(Vec2 screen);
Mat4 PixelProjection(Vec2 screen);

/// Draws plain lit spheres, with four samples a pixel that are then resolved, as a plain renderer needs them
/// for smooth edges. It needs the current OpenGL ES 3.0 context, and leaves the game's bindings in a state
/// the game resets at every frame.
class BareSpheres {
public:
    BareSpheres(int width, int height, int subdivisions);
    ~BareSpheres();
    BareSpheres(const BareSpheres&) = delete;
    BareSpheres& operator=(const BareSpheres&) = delete;

    /// Each sphere is a centre and a radius. Returns the milliseconds until the GPU was done.
    double Draw(std::span<const Vec4> spheres, const Mat4& viewProjection);
    /// Copies what was drawn last into the window's back buffer, to be presented.
    void Show() const;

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
