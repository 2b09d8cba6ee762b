// The simple solids that meshes are put together from. Each is one unit across and centred on the origin.
#pragma once

#include "engine/render/Mesh.h"

namespace engine::shapes {

/// Faces the camera, which looks along +z.
MeshData Quad();

MeshData Cube();

/// An icosahedron whose triangles were quartered `subdivisions` times.
MeshData Sphere(int subdivisions);

/// The surface swept by `profile` (radius, height) round the y axis. Its outside is to the right of the
/// profile's direction, so a solid is drawn from bottom to top. A point given twice is a crease.
MeshData Lathe(std::span<const Vec2> profile, int segments);

/// These lie along or round the y axis.
MeshData Cylinder(int segments);
MeshData Cone(int segments);

/// A ring whose centre line is one unit across.
MeshData Torus(float thickness, int segments);

/// A rod with round ends, `length` from tip to tip.
MeshData Capsule(float length, int segments);

} // namespace engine::shapes
