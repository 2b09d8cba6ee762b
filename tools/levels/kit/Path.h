// Lines through points of the level's plane, and the shapes that walls are put together from.
#pragma once

#include "engine/core/Math.h"

#include <initializer_list>
#include <vector>

namespace Tolvane::Workshop {

using engine::Vec2;
using Path = std::vector<Vec2>;

/// The unit vector at an angle, counter-clockwise from the right.
Vec2 Heading(float degrees);

/// A piece of a circle, or of an ellipse. It runs clockwise if the second angle is the smaller.
Path Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
Path Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees);

Path Joined(std::initializer_list<Path> pieces);
Path Reversed(Path path);
/// Reflected in the upright line at `axis`.
Path Mirrored(Path path, float axis = 0);
Path Moved(Path path, Vec2 offset);
/// Replaces each corner by a curve that begins up to `reach` before it.
Path Rounded(const Path& path, float reach);

float Distance(Vec2 point, Vec2 from, Vec2 to);
float Distance(Vec2 point, const Path& path);
/// How far a ray travels before it meets the path; infinite if it never does.
float DistanceAlong(Vec2 origin, Vec2 direction, const Path& path);

} // namespace Tolvane::Workshop
