/*
 * Gathers triangles into mesh data and turns that data into a finished mesh. The constructor
 * checks the indices first, because working out normals follows them unchecked, then fills in
 * whatever normals, texture coordinates and colours are lacking, and measures the bounding sphere.
 * Rounded normals wait until they are first asked for and are then kept.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

/// An outline of n straight edges on a circle of n * n / 25 pixels strays from it by a fifth of a pixel.
/// A round mesh of t triangles has about sqrt(2.5 t) edges in its outline.
constexpr float PixelsPerTriangle = 0.1f;

/// Vertices closer than one part in this many units are the same corner.
constexpr float WeldGrid = 1024;

// Triangles without area and normals that cancel out give zero here instead of a division by zero.
Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0);
}

} // namespace

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Triangles.insert(Triangles.end(), {a, b, c});
}

void MeshData::Append(const MeshData& part, const Mat4& transform, Color color) {
    // Taken before anything is added: after 4 existing vertices, the part's index 2 becomes 6.
    const auto first = std::uint32_t(Vertices.size());
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    // Scaled by 2 along x, the normal (1, 1, 0) becomes (0.5, 1, 0) before it is brought back to
    // unit length.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t index = 0; index < part.Vertices.size(); ++index) {
        Vertices.emplace_back(transform * Vec4(part.Vertices[index], 1));
        Normals.push_back(UnitOrZero(turn * part.Normals[index]));
        Uvs.push_back(part.Uvs.empty() ? Vec2(0) : part.Uvs[index]);
        Colors.push_back(color);
    }
    for (const std::uint32_t index : part.Triangles) {
        Triangles.push_back(first + index);
    }
}

Mesh::Mesh(MeshData data, std::shared_ptr<const Mesh> distant)
    : _data(std::move(data)), _distant(std::move(distant)) {
    Validate();
    if (_data.Normals.empty()) {
        RecalculateNormals();
    }
    // Missing entries are filled in and surplus ones cut off, so both arrays match the vertices
    // one to one.
    _data.Uvs.resize(_data.Vertices.size(), Vec2(0));
    _data.Colors.resize(_data.Vertices.size(), Color::White());
    Measure();
}

std::span<const Vec3> Mesh::RoundedNormals() const {
    if (_roundedNormals.empty()) {
        const auto corner = [](Vec3 vertex) {
            // Rounding to whole grid steps gives keys that compare exactly: 0.5 and 0.5003 both
            // become 512.
            const Vec3 cell = glm::round(vertex * WeldGrid);
            return std::array{cell.x, cell.y, cell.z};
        };
        std::map<std::array<float, 3>, Vec3> sums;
        for (std::size_t index = 0; index < _data.Vertices.size(); ++index) {
            // A new corner starts at zero. Where three faces of a cube meet, the normals add up to
            // (1, 1, 1), which becomes about 0.58 along each axis.
            sums.try_emplace(corner(_data.Vertices[index]), 0).first->second += _data.Normals[index];
        }
        for (const Vec3 vertex : _data.Vertices) {
            _roundedNormals.push_back(UnitOrZero(sums[corner(vertex)]));
        }
    }
    return _roundedNormals;
}

const Mesh& Mesh::DetailFor(float pixels) const {
    // A distant mesh of 320 triangles takes over below 32 pixels. It then asks its own distant
    // mesh in turn, until one has none or is coarse enough.
    const bool distantServes =
        _distant && pixels < float(_distant->Triangles().size() / 3) * PixelsPerTriangle;
    return distantServes ? _distant->DetailFor(pixels) : *this;
}

void Mesh::Validate() const {
    const std::size_t count = _data.Vertices.size();
    const auto isVertex = [count](std::uint32_t index) { return index < count; };
    if (_data.Triangles.size() % 3 != 0 || !std::ranges::all_of(_data.Triangles, isVertex)) {
        throw Error("A mesh's triangles must be triples of indices below {}", count);
    }
    if (!_data.Normals.empty() && _data.Normals.size() != count) {
        throw Error("A mesh of {} vertices cannot have {} normals", count, _data.Normals.size());
    }
}

void Mesh::RecalculateNormals() {
    const auto& vertices = _data.Vertices;
    _data.Normals.assign(vertices.size(), Vec3(0));
    for (std::size_t first = 0; first < _data.Triangles.size(); first += 3) {
        const auto corners = Triangles().subspan(first, 3);
        const Vec3 origin = vertices[corners[0]];
        // Made unit length before it is added, so a large triangle counts no more than a small one
        // at a shared vertex. A vertex that no triangle uses keeps a zero normal.
        const Vec3 normal =
            UnitOrZero(glm::cross(vertices[corners[1]] - origin, vertices[corners[2]] - origin));
        for (const std::uint32_t corner : corners) {
            _data.Normals[corner] += normal;
        }
    }
    std::ranges::transform(_data.Normals, _data.Normals.begin(), UnitOrZero);
}

void Mesh::Measure() {
    // An empty mesh keeps its centre at the origin and a radius of 0; `front()` needs a vertex.
    if (_data.Vertices.empty()) {
        return;
    }
    Vec3 min = _data.Vertices.front();
    Vec3 max = min;
    for (const Vec3 vertex : _data.Vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    // The middle of the bounding box, so the sphere holds every vertex but need not be the
    // smallest that does.
    _center = (min + max) / 2.0f;
    for (const Vec3 vertex : _data.Vertices) {
        _radius = std::max(_radius, glm::distance(vertex, _center));
    }
}

} // namespace engine
