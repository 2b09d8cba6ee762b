/*
 * Builds simple meshes centred on the origin. Cube assembles turned Quads, Sphere refines an
 * icosahedron, and the other solids describe a profile of radius and height that Lathe spins round
 * the y axis. A profile must run with the outside on its right, as up the wall of a cylinder,
 * because the normals and the order of the triangles' corners follow from its direction.
 */
#include "engine/render/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <numbers>
#include <utility>

namespace engine::shapes {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Half = 0.5f;

/// Edges in a quarter of a round cross-section.
constexpr int QuarterSteps = 3;

/// Adds an arc to a profile, anticlockwise from the angle `from`, in quarter turns.
void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, int from, int quarters) {
    // Both ends are included, so one quarter gives four points, 30 degrees apart.
    for (int step = from * QuarterSteps; step <= (from + quarters) * QuarterSteps; ++step) {
        const float angle = float(step) * Pi / (2 * QuarterSteps);
        profile.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

// Adds the directions of the edges on either side and turns the sum a quarter to the right. An
// edge of no length counts as zero, so a point given twice gets two normals, one for each side,
// which makes a hard edge. The first and last points have one edge only.
Vec2 ProfileNormal(std::span<const Vec2> profile, std::size_t index) {
    const auto direction = [](Vec2 from, Vec2 to) {
        return from == to ? Vec2(0) : glm::normalize(to - from);
    };
    const Vec2 point = profile[index];
    const Vec2 along = direction(profile[index == 0 ? 0 : index - 1], point) +
                       direction(point, profile[std::min(index + 1, profile.size() - 1)]);
    return direction(Vec2(0), Vec2(along.y, -along.x));
}

// Fills in directions and triangles but no vertices; Sphere derives those once the refining is
// done.
MeshData Icosahedron() {
    constexpr float G = std::numbers::phi_v<float>;
    MeshData mesh;
    mesh.Normals = {{-1, G, 0},  {1, G, 0},  {-1, -G, 0}, {1, -G, 0}, {0, -1, G},  {0, 1, G},
                    {0, -1, -G}, {0, 1, -G}, {G, 0, -1},  {G, 0, 1},  {-G, 0, -1}, {-G, 0, 1}};
    mesh.Triangles = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                      4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                      6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (Vec3& normal : mesh.Normals) {
        normal = glm::normalize(normal);
    }
    return mesh;
}

// Splits each triangle into four: one pass takes 20 triangles and 12 points to 80 and 42.
void QuarterTriangles(MeshData& sphere) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middle = [&](std::uint32_t a, std::uint32_t b) {
        // The ordered pair makes both triangles at an edge find the same middle, whichever way
        // they run along it. The size taken here is the index that the push below fills.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), sphere.Normals.size());
        if (isNew) {
            sphere.Normals.push_back(glm::normalize(sphere.Normals[a] + sphere.Normals[b]));
        }
        return entry->second;
    };
    // Takes the old triangles out, so that the list can be refilled while they are read.
    const auto coarse = std::exchange(sphere.Triangles, {});
    for (std::size_t first = 0; first < coarse.size(); first += 3) {
        const auto [a, b, c] = std::array{coarse[first], coarse[first + 1], coarse[first + 2]};
        const auto [ab, bc, ca] = std::array{middle(a, b), middle(b, c), middle(c, a)};
        // Three corners and the centre, all going round the same way as the original.
        sphere.Triangles.insert(sphere.Triangles.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
}

} // namespace

MeshData Quad() {
    // The face looks towards -z, and v is 0 along the top edge.
    return {.Vertices = {{-Half, -Half, 0}, {-Half, Half, 0}, {Half, Half, 0}, {Half, -Half, 0}},
            .Triangles = {0, 1, 2, 0, 2, 3},
            .Normals = std::vector(4, Vec3(0, 0, -1)),
            .Uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
}

MeshData Cube() {
    MeshData cube;
    // Quarter turns about x and y: four sides, then the two ends.
    for (const Vec2 quarters : {Vec2(0, 0), Vec2(0, 1), Vec2(0, 2), Vec2(0, 3), Vec2(1, 0), Vec2(3, 0)}) {
        const Mat4 turn = glm::mat4_cast(glm::quat(Vec3(quarters * (Pi / 2), 0)));
        // The shift applies before the turn, so each quad moves out along its own normal and is
        // then swung into place.
        cube.Append(Quad(), glm::translate(turn, Vec3(0, 0, -Half)), Color::White());
    }
    return cube;
}

MeshData Sphere(int subdivisions) {
    MeshData sphere = Icosahedron();
    sphere.IsRound = true;
    for (int pass = 0; pass < subdivisions; ++pass) {
        QuarterTriangles(sphere);
    }
    // On a unit sphere the normals are also the positions, here shrunk to a radius of one half.
    for (const Vec3 normal : sphere.Normals) {
        sphere.Vertices.push_back(normal * Half);
        // A picture is projected straight through, so it shows on both sides and has no seam.
        sphere.Uvs.emplace_back(Half + normal.x * Half, Half - normal.y * Half);
    }
    return sphere;
}

// Needs at least two points and one segment, as both counts end up in divisors.
MeshData Lathe(std::span<const Vec2> profile, int segments) {
    MeshData mesh;
    // The last column lies on the first but has a u of 1 instead of 0, so a picture can wrap all
    // the way round.
    const auto ring = std::uint32_t(segments + 1);
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const Vec2 normal = ProfileNormal(profile, row);
        // A repeated point adds a row with its own normal and no triangles, as a band between the
        // two would have no height.
        const bool joinsRowBelow = row > 0 && profile[row] != profile[row - 1];
        for (int segment = 0; segment <= segments; ++segment) {
            const float turn = float(segment) / float(segments);
            const Vec3 outward(std::cos(turn * 2 * Pi), 0, std::sin(turn * 2 * Pi));
            const auto here = std::uint32_t(mesh.Vertices.size());
            mesh.Vertices.push_back(outward * profile[row].x + Vec3(0, profile[row].y, 0));
            mesh.Normals.push_back(outward * normal.x + Vec3(0, normal.y, 0));
            mesh.Uvs.emplace_back(turn, 1 - float(row) / float(profile.size() - 1));
            if (joinsRowBelow && segment < segments) {
                // Subtracting a ring gives the same column one row below. The vertex at here + 1
                // is pushed only on the next pass, which the test above guarantees.
                mesh.AddTriangle(here - ring, here, here + 1);
                mesh.AddTriangle(here - ring, here + 1, here - ring + 1);
            }
        }
    }
    return mesh;
}

MeshData Cylinder(int segments) {
    // The rims are given twice to keep the caps and the wall sharply apart.
    const Vec2 profile[] = {{0, -Half}, {Half, -Half}, {Half, -Half}, {Half, Half}, {Half, Half}, {0, Half}};
    return Lathe(profile, segments);
}

MeshData Cone(int segments) {
    const Vec2 profile[] = {{0, -Half}, {Half, -Half}, {Half, -Half}, {0, Half}};
    return Lathe(profile, segments);
}

MeshData Torus(float thickness, int segments) {
    std::vector<Vec2> profile;
    // The seam, where the normals do not quite meet, runs round the inside.
    AddArc(profile, {Half, 0}, thickness / 2, 2, 4);
    return Lathe(profile, segments);
}

MeshData Capsule(float length, int segments) {
    // Length includes both caps: 2 moves their centres 0.5 up and down. At 1 or less they meet,
    // which leaves a ball of diameter 1.
    const float reach = std::max(length / 2 - Half, 0.0f);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -reach}, Half, -1, 1);
    AddArc(profile, {0, reach}, Half, 0, 1);
    return Lathe(profile, segments);
}

} // namespace engine::shapes
