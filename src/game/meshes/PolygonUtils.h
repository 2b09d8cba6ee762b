// Small operations on polygons and polylines.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <vector>

/// A `Point` is `engine::Vec2` or `engine::Vec3`; winding and mirroring look at x and y only.
namespace Tolvane::PolygonUtils {

enum class WindingDirection { Clockwise, CounterClockwise };

/// The edge from the last point back to the first is not counted.
template <class Point>
bool IsClockwise(const std::vector<Point>& polygon) {
    float sum = 0;
    for (std::size_t index = 1; index < polygon.size(); ++index) {
        sum += (polygon[index].x - polygon[index - 1].x) * (polygon[index].y + polygon[index - 1].y);
    }
    return sum > 0;
}

template <class Point>
void EnsureWinding(std::vector<Point>& polygon, WindingDirection windingDirection) {
    if (IsClockwise(polygon) != (windingDirection == WindingDirection::Clockwise)) {
        std::ranges::reverse(polygon);
    }
}

template <class Point>
void EnsureClockwiseWinding(std::vector<Point>& polygon) {
    EnsureWinding(polygon, WindingDirection::Clockwise);
}

template <class Point>
void EnsureCounterClockwiseWinding(std::vector<Point>& polygon) {
    EnsureWinding(polygon, WindingDirection::CounterClockwise);
}

std::vector<engine::Vec2> Scale(std::vector<engine::Vec2> points, float scale);

/// The average of the points; the origin when there are none.
template <class Point>
Point GetCom(const std::vector<Point>& points) {
    Point sum(0);
    for (const Point& point : points) {
        sum += point;
    }
    return points.empty() ? sum : sum / float(points.size());
}

/// The point as seen from the anchor, with y turned over.
template <class Point>
Point MirrorVertical(Point point, Point anchor) {
    point.x -= anchor.x;
    point.y = anchor.y - point.y;
    return point;
}

template <class Point>
std::vector<Point> MirrorVertical(std::vector<Point> points, Point anchor) {
    for (Point& point : points) {
        point = MirrorVertical(point, anchor);
    }
    return points;
}

/// Replaces the closest two neighbours by their midpoint until none are within `minDist`. The ends of an
/// open line stay where they are.
std::vector<engine::Vec2> MergeCloseNeighbours(std::vector<engine::Vec2> points, float minDist, bool isOpen);

template <class Point>
std::vector<Point> CenterTo(std::vector<Point> points, Point anchor) {
    for (Point& point : points) {
        point -= anchor;
    }
    return points;
}

template <class Point>
std::vector<Point> Center(const std::vector<Point>& points) {
    return CenterTo(points, GetCom(points));
}

} // namespace Tolvane::PolygonUtils
