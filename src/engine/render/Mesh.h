// Triangles to draw and to collide with.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// The line that a mesh was swept along. Such a mesh collides as a chain of capsules.
struct MeshSpine {
    std::vector<Vec3> Points;
    float Radius = 0;
};

/// A mesh in the making. The front of a triangle is the side from which it runs clockwise.
struct MeshData {
    std::vector<Vec3> Vertices;
    std::vector<std::uint32_t> Triangles;
    std::vector<Vec3> Normals; ///< worked out from the triangles when empty
    std::vector<Vec2> Uvs;     ///< may be empty
    std::vector<Color> Colors; ///< may be empty
    std::optional<MeshSpine> Spine;
    /// The vertices lie on the sphere one unit across about the origin, so that the mesh can be drawn as
    /// that sphere, without its facets.
    bool IsRound = false;

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Adds a moved and painted copy of `part`, which must have normals.
    void Append(const MeshData& part, const Mat4& transform, Color color);
};

/// A finished mesh. It never changes, so any number of objects share one through `std::shared_ptr`.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    /// `assets/meshes/NAME.json`, or else one of the solids "Quad", "Cube", "Sphere", "Cylinder", "Cone",
    /// "Torus" and "Capsule".
    static std::shared_ptr<Mesh> LoadAsset(const std::string& name);

    /// `distant` is drawn instead where the mesh covers only a few pixels.
    explicit Mesh(MeshData data, std::shared_ptr<const Mesh> distant = nullptr);

    std::span<const Vec3> Vertices() const { return _data.Vertices; }
    std::span<const std::uint32_t> Triangles() const { return _data.Triangles; }
    std::span<const Vec3> Normals() const { return _data.Normals; }
    std::span<const Vec2> Uvs() const { return _data.Uvs; }
    std::span<const Color> Colors() const { return _data.Colors; }
    const std::optional<MeshSpine>& Spine() const { return _data.Spine; }
    bool isRound() const { return _data.IsRound; }

    /// The normals that the mesh would have with its creases filed round.
    std::span<const Vec3> RoundedNormals() const;

    /// A sphere that holds every vertex.
    Vec3 Center() const { return _center; }
    float Radius() const { return _radius; }

    /// The level of detail for a bounding sphere that is `pixels` in radius on the screen.
    const Mesh& DetailFor(float pixels) const;

private:
    void Validate() const;
    void RecalculateNormals();
    void Measure();

    MeshData _data;
    std::shared_ptr<const Mesh> _distant;
    mutable std::vector<Vec3> _roundedNormals;
    Vec3 _center{};
    float _radius = 0;
};

} // namespace engine
