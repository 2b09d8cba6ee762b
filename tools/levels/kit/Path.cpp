// Lines through points of the level's plane, and the shapes that walls are put together from.
#include "levels/kit/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tolvane::Workshop {

namespace {

// Builds paths as plain lists of points, reshapes them and measures distances to them. The
// reshaping functions take and return whole paths, so calls can be nested in any order, and
// nothing is kept between them. Joined and Rounded add points through Append, which thins out
// those that lie too close together; Arc, Mirrored and Moved keep each point.
constexpr float Infinity = std::numeric_limits<float>::infinity();
/// A turn of this much between two segments still looks smooth.
constexpr float SmoothDegrees = 14;
constexpr float ArcStepDegrees = 10;
/// Points closer than this count as one.
constexpr float ShortestSegment = 0.15F;

// Compares with the last point kept, so the first of a cluster stays and the later ones go.
void Append(Path& path, Vec2 point) {
    if (path.empty() || glm::distance(path.back(), point) > ShortestSegment) {
        path.push_back(point);
    }
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Draws a quadratic curve with the corner as its control point, from `cut` before it to `cut`
// after it. A right angle gives ceil(90 / 14) = 7 steps, so 8 points.
void AppendCorner(Path& path, Vec2 before, Vec2 corner, Vec2 after, float reach) {
    const Vec2 in = glm::normalize(corner - before);
    const Vec2 out = glm::normalize(after - corner);
    const float turn = glm::degrees(std::abs(std::atan2(Cross(in, out), glm::dot(in, out))));
    if (turn < SmoothDegrees) {
        Append(path, corner);
        return;
    }
    // At most half of each segment, so that the curves of two neighbouring corners cannot overlap.
    const float cut = std::min({reach, glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
    const int steps = static_cast<int>(std::ceil(turn / SmoothDegrees));
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        Append(path, corner - in * cut * (1 - t) * (1 - t) + out * cut * t * t);
    }
}

} // namespace

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

Path Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    return Arc(centre, Vec2(radius), fromDegrees, toDegrees);
}

Path Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
    // A sweep of 95 degrees takes 10 steps of 9.5. At least one step, or equal angles would divide
    // by zero below.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / ArcStepDegrees)));
    Path path;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        path.push_back(centre + radii * Heading(std::lerp(fromDegrees, toDegrees, t)));
    }
    return path;
}

Path Joined(std::initializer_list<Path> pieces) {
    Path path;
    for (const Path& piece : pieces) {
        for (const Vec2 point : piece) {
            Append(path, point);
        }
    }
    return path;
}

Path Reversed(Path path) {
    std::ranges::reverse(path);
    return path;
}

Path Mirrored(Path path, float axis) {
    for (Vec2& point : path) {
        // With the axis at 3, an x of 1 becomes 5. The points keep their order, so an arc then
        // turns the other way.
        point.x = 2 * axis - point.x;
    }
    return path;
}

Path Moved(Path path, Vec2 offset) {
    for (Vec2& point : path) {
        point += offset;
    }
    return path;
}

Path Rounded(const Path& path, float reach) {
    // Drops near-repeats first, since AppendCorner cannot normalize a segment of no length. The
    // path needs at least one point.
    const Path corners = Joined({path});
    Path rounded{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        AppendCorner(rounded, corners[i - 1], corners[i], corners[i + 1], reach);
    }
    Append(rounded, corners.back());
    return rounded;
}

float Distance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    // The clamp keeps the nearest point on the segment: beyond an end, that end counts. The two
    // ends must differ.
    const float t = std::clamp(glm::dot(point - from, span) / glm::dot(span, span), 0.0F, 1.0F);
    return glm::distance(point, from + t * span);
}

float Distance(Vec2 point, const Path& path) {
    // Stays infinite for a path of fewer than two points, which has no segment.
    float nearest = Infinity;
    for (std::size_t i = 1; i < path.size(); ++i) {
        nearest = std::min(nearest, Distance(point, path[i - 1], path[i]));
    }
    return nearest;
}

float DistanceAlong(Vec2 origin, Vec2 direction, const Path& path) {
    // A ray through the very joint of two segments must not slip between them.
    constexpr float Overlap = 0.001F;
    float nearest = Infinity;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 span = path[i] - path[i - 1];
        const float slant = Cross(direction, span);
        if (slant == 0) {
            continue;
        }
        // In lengths of `direction`, so this is a distance only for a unit vector. From (0, 0) to
        // the right, a segment from (3, -1) to (3, 3) gives 12 / 4 = 3 here and 1 / 4 along the
        // segment.
        const float onRay = Cross(path[i - 1] - origin, span) / slant;
        const float onSegment = Cross(path[i - 1] - origin, direction) / slant;
        if (onRay > 0 && onSegment >= -Overlap && onSegment <= 1 + Overlap) {
            nearest = std::min(nearest, onRay);
        }
    }
    return nearest;
}

} // namespace Tolvane::Workshop
