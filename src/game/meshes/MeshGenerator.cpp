/*
 * Sweeps lines into meshes by adding rings of vertices and joining each ring to the one before it
 * by index. A wall uses rings of eight corners and leaves Normals empty, while a pin uses rings of
 * twelve and gives every vertex a normal. Each public function that takes a line checks it first,
 * as the helpers index its neighbours and its last point without checks. Tangents point back
 * towards the line's start, and this decides which way the ends extend and how triangles wind.
 * Vertices are only ever appended, so an index returned by a helper stays valid.
 */
#include "game/meshes/MeshGenerator.h"

#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "game/meshes/PolygonUtils.h"

namespace Tolvane::MeshGenerator {
namespace {

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
using Index = std::uint32_t;
using Line = std::span<const Vec3>;

constexpr Vec3 Back(0, 0, -1);

// Must equal the number of points GetShapePositions returns, since JoinSections steps through a
// ring by this count.
constexpr Index TubeRing = 8;

/// The rings that round off a wall's end: how far out each lies, and its share of the wall's width.
constexpr struct {
    // An absolute distance beyond the line's end, not scaled by the wall's width.
    float Reach;
    float Width;
} Bevel[] = {{0.5f, 0.9f}, {0.8f, 0.7f}, {1.0f, 0.2f}};

/// Keeps the mitre of a hairpin bend finite.
constexpr float LargestMiter = 10;

constexpr Index StickSides = 12;
constexpr float CollarReach = 0.3f;
constexpr float CollarWidth = 0.6f;
constexpr float TipReach = 0.4f;

void RequireLine(Line points) {
    if (points.size() < 2) {
        throw engine::Error("A wall or pin needs two points, but has {}", points.size());
    }
}

/// The direction back along the line at one of its points.
Vec3 Tangent(Line points, std::size_t index) {
    // At either end the point itself stands in for the missing neighbour, so for (0, 0), (2, 0)
    // both points give (-1, 0). Between the ends the direction follows the chord from the next
    // point to the previous one.
    const Vec3 before = points[index == 0 ? 0 : index - 1];
    const Vec3 after = points[std::min(index + 1, points.size() - 1)];
    // Where the line turns straight back, its neighbours coincide and give no direction.
    return engine::Normalized(before == after ? before - points[index] : before - after);
}

Vec3 Perpendicular(Vec3 tangent) {
    // A quarter turn counterclockwise in the plane, so (-1, 0) gives (0, -1).
    return engine::Normalized(Vec3(-tangent.y, tangent.x, 0));
}

/// 1 / cos(half the turn): how much wider a joint must be for the wall to keep its width.
float MiterScale(Line points, std::size_t index) {
    if (index == 0 || index + 1 == points.size()) {
        return 1;
    }
    const float cosine = glm::dot(engine::Normalized(points[index] - points[index - 1]),
                                  engine::Normalized(points[index + 1] - points[index]));
    // The squared cosine of half the turn is (1 + cosine) / 2. Going straight gives a scale of 1
    // and a right angle 1 / sqrt(0.5), about 1.41. A full reversal would divide by zero without
    // the lower bound of 1/100, which stops the scale at 10.
    return 1 / std::sqrt(std::max((1 + cosine) / 2, 1 / (LargestMiter * LargestMiter)));
}

/// Adds a ring of a wall and returns its first vertex.
Index AddSection(MeshData& mesh, Vec3 center, Vec3 tangent, float width, float depth) {
    std::vector<Vec3> section = GetShapePositions(width, depth);
    PolygonUtils::EnsureClockwiseWinding(section);
    // For a tangent in the plane of play the double cross product comes out as Back, so the
    // section's depth runs along z and its width stays in the plane.
    const engine::Quat turn = engine::LookRotation(tangent, glm::cross(tangent, glm::cross(Back, tangent)));
    const auto first = Index(mesh.Vertices.size());
    for (const Vec3 corner : section) {
        mesh.Vertices.push_back(center + turn * corner);
    }
    return first;
}

/// `later` is the ring further along the line.
void JoinSections(MeshData& mesh, Index earlier, Index later) {
    for (Index corner = 0; corner < TubeRing; ++corner) {
        const Index next = (corner + 1) % TubeRing;
        // Corners lie in pairs at one spot, so every second quad has no area and the other four
        // are the wall's sides. Swapping the two rings would turn the faces inside out.
        mesh.AddTriangle(later + corner, earlier + corner, earlier + next);
        mesh.AddTriangle(later + corner, earlier + next, later + next);
    }
}

enum class End { Start, Finish };

/// Narrows the wall beyond its ring `ring` and closes it.
void AddBevel(MeshData& mesh, Line points, End end, Index ring, float width, float depth) {
    const bool atStart = end == End::Start;
    const std::size_t index = atStart ? 0 : points.size() - 1;
    const Vec3 tangent = Tangent(points, index);
    const auto addRing = [&](const auto& step) {
        // The tangent points back along the line, which is outwards at the start and inwards at
        // the finish.
        const Vec3 center = points[index] + (atStart ? tangent : -tangent) * step.Reach;
        return AddSection(mesh, center, tangent, width * step.Width, depth);
    };
    for (const auto& step : Bevel) {
        const Index outer = addRing(step);
        // Outwards from the start means earlier along the line, so there the new ring is passed as
        // `earlier` to keep the faces turned the same way.
        JoinSections(mesh, atStart ? outer : ring, atStart ? ring : outer);
        ring = outer;
    }
    // A second ring at the last step's place, so that the flat cap shares no vertices with the
    // sloping sides. Corners 0, 2, 4 and 6 are the four distinct ones, and the two ends list them
    // in opposite orders because they face opposite ways.
    const Index cap = addRing(Bevel[std::size(Bevel) - 1]);
    if (atStart) {
        mesh.Triangles.insert(mesh.Triangles.end(), {cap + 2, cap, cap + 4, cap + 6, cap + 4, cap});
    } else {
        mesh.Triangles.insert(mesh.Triangles.end(), {cap, cap + 2, cap + 4, cap + 4, cap + 6, cap});
    }
}

// Keeps Vertices and Normals the same length, which holds for a pin because its vertices are added
// only through here.
Index AddVertex(MeshData& mesh, Vec3 position, Vec3 normal) {
    mesh.Vertices.push_back(position);
    mesh.Normals.push_back(normal);
    return Index(mesh.Vertices.size() - 1);
}

/// Adds a ring of a pin and returns its first vertex. Without a `normal` the vertices face outwards.
Index AddCircle(MeshData& mesh, Vec3 center, Vec3 axis, float radius, std::optional<Vec3> normal = {},
                Index firstSide = 0) {
    const auto first = Index(mesh.Vertices.size());
    for (Index side = firstSide; side < firstSide + StickSides; ++side) {
        const float angle = glm::radians(360.0f * float(side) / StickSides);
        // Sides are 30 degrees apart, counted from the axis's perpendicular. Rings with the same
        // axis therefore line up side by side, which the joins rely on.
        const Vec3 outward = glm::angleAxis(angle, axis) * Perpendicular(axis);
        AddVertex(mesh, center + radius * outward, normal.value_or(outward));
    }
    return first;
}

/// Calls `join(side, next side)` all round a pin.
void ForEachSide(auto join) {
    for (Index side = 0; side < StickSides; ++side) {
        join(side, (side + 1) % StickSides);
    }
}

void AddTip(MeshData& mesh, Vec3 start, Vec3 outward, float radius) {
    const Vec3 collarCenter = start + CollarReach * outward;
    const Index collar = AddCircle(mesh, collarCenter, outward, CollarWidth * radius, outward);
    ForEachSide([&](Index side, Index next) {
        // The bare `side` and `next` are vertices 0 to 11, the rod's first ring. GetStickMesh must
        // therefore add that ring to an empty mesh before anything else, and around the same axis
        // as the collar.
        mesh.AddTriangle(collar + side, side, next);
        mesh.AddTriangle(collar + side, next, collar + next);
    });
    const Index tip = AddVertex(mesh, start + TipReach * outward, outward);
    // The collar's circle again, begun one side later. It still goes all round, so the fan to the
    // tip closes.
    const Index rim = AddCircle(mesh, collarCenter, outward, CollarWidth * radius, outward, 1);
    ForEachSide([&](Index side, Index next) { mesh.AddTriangle(tip, rim + side, rim + next); });
}

void AddEndDisc(MeshData& mesh, Vec3 end, Vec3 inward, float radius) {
    const Index center = AddVertex(mesh, end, -inward);
    const Index rim = AddCircle(mesh, end, inward, radius, -inward);
    // The axis points into the pin here, not out of it as at the tip, so the fan takes its sides
    // in reverse to face outwards.
    ForEachSide([&](Index side, Index next) { mesh.AddTriangle(center, rim + next, rim + side); });
}

std::shared_ptr<const engine::Mesh> Finish(MeshData mesh, Line points, float radius) {
    mesh.Spine = engine::MeshSpine{{points.begin(), points.end()}, radius};
    return std::make_shared<engine::Mesh>(std::move(mesh));
}

} // namespace

std::vector<Vec3> GetShapePositions(float borderWidth, float borderDepth) {
    const float x = borderWidth / 2;
    const float y = borderDepth / 2;
    // For 2 by 1 the corners are (-1, 0.5), (1, 0.5), (1, -0.5) and (-1, -0.5), each listed twice
    // in a row. The caps in AddBevel depend on this order.
    return {{-x, y, 0}, {-x, y, 0}, {x, y, 0}, {x, y, 0}, {x, -y, 0}, {x, -y, 0}, {-x, -y, 0}, {-x, -y, 0}};
}

std::shared_ptr<const engine::Mesh> GetTubeMesh(Line points, float borderWidth, float borderDepth) {
    RequireLine(points);
    MeshData mesh;
    const auto addRing = [&](std::size_t index) {
        const float miter = MiterScale(points, index);
        return AddSection(mesh, points[index], Tangent(points, index), borderWidth * miter,
                          borderDepth * miter);
    };
    // Both end rings are there twice, so that a bevel has normals of its own.
    const Index first = addRing(0);
    // The loop visits point 0 again, so its first join has no length and only the start bevel
    // gives the ring `first` faces with an area.
    Index last = first;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Index ring = addRing(index);
        JoinSections(mesh, last, ring);
        last = ring;
    }
    addRing(points.size() - 1);
    AddBevel(mesh, points, End::Start, first, borderWidth, borderDepth);
    AddBevel(mesh, points, End::Finish, last, borderWidth, borderDepth);
    return Finish(std::move(mesh), points, borderWidth / 2);
}

std::shared_ptr<const engine::Mesh> GetStickMesh(Line points, float radius) {
    RequireLine(points);
    MeshData mesh;
    Index earlier = AddCircle(mesh, points[0], Tangent(points, 0), radius);
    for (std::size_t index = 1; index < points.size(); ++index) {
        // Joints keep the plain radius, without the mitre a wall gets.
        const Index later = AddCircle(mesh, points[index], Tangent(points, index), radius);
        ForEachSide([&](Index side, Index next) {
            mesh.AddTriangle(earlier + side, later + side, earlier + next);
            mesh.AddTriangle(earlier + next, later + side, later + next);
        });
        earlier = later;
    }
    AddTip(mesh, points.front(), Tangent(points, 0), radius);
    AddEndDisc(mesh, points.back(), Tangent(points, points.size() - 1), radius);
    return Finish(std::move(mesh), points, radius);
}

std::vector<Vec2> GetPolygonColliderPath(float radius, Line points) {
    RequireLine(points);
    std::vector<Vec2> path(2 * points.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        // One side fills the path from the front and the other from the back, so the outline runs
        // out along the line and returns. With `radius` 2 the line (0, 0), (4, 0) gives (0, 1),
        // (4, 1), (4, -1), (0, -1), as only half of it goes to each side.
        const Vec3 across = radius / 2 * Perpendicular(Tangent(points, index));
        path[index] = points[index] - across;
        path[path.size() - 1 - index] = points[index] + across;
    }
    return path;
}

} // namespace Tolvane::MeshGenerator
