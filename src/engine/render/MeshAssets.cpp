// Meshes and materials as assets.
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shapes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <fmt/format.h>

namespace engine {
namespace {

// These names are also the names of the built-in meshes, except for Lathe, which needs a profile
// and so comes only from a file.
ENGINE_ENUM(Solid, Quad, Cube, Sphere, Cylinder, Cone, Torus, Capsule, Lathe);

// Limits the parts in a file and also sets how many levels the built-in sphere has.
constexpr int FinestSphere = 3;
constexpr int MostSegments = 256;

/// One solid of a mesh file.
struct MeshPart {
    Solid Shape = Solid::Cube;
    // The built-in solids are built from these defaults too, so a change here alters meshes such
    // as "Cylinder" and "Torus".
    int Segments = 24;
    int Subdivisions = 2;
    float Thickness = 0.25f;
    float Length = 2;
    std::vector<Vec2> Profile;

    Vec3 Position{0};
    Quat Rotation = NoRotation;
    Vec3 Scale{1};
    Color Tint = Color::White();

    ENGINE_FIELDS(Shape, Segments, Subdivisions, Thickness, Length, Profile, Position, Rotation, Scale, Tint)

    MeshData Build() const {
        // Each solid uses just the fields that its shape needs. Position, rotation, scale and tint
        // are left to Mesh::LoadAsset.
        switch (Shape) {
        case Solid::Quad:
            return shapes::Quad();
        case Solid::Sphere:
            return shapes::Sphere(Subdivisions);
        case Solid::Cylinder:
            return shapes::Cylinder(Segments);
        case Solid::Cone:
            return shapes::Cone(Segments);
        case Solid::Torus:
            return shapes::Torus(Thickness, Segments);
        case Solid::Capsule:
            return shapes::Capsule(Length, Segments);
        case Solid::Lathe:
            return shapes::Lathe(Profile, Segments);
        default:
            return shapes::Cube();
        }
    }
};

void ReadField(const Field& field, MeshPart& part) {
    // Naming the template argument picks the general reader; a plain call would choose this
    // overload again and never end.
    engine::ReadField<MeshPart>(field, part);
    // Checked whatever the shape, even for one that ignores these fields.
    if (part.Segments < 3 || part.Segments > MostSegments || part.Subdivisions > FinestSphere) {
        field.Fail(fmt::format("a part has 3 to {} Segments and at most {} Subdivisions", MostSegments,
                               FinestSphere));
    }
    if (part.Shape == Solid::Lathe && part.Profile.size() < 2) {
        field.Fail("a Profile needs two points");
    }
}

struct MeshFile {
    std::vector<MeshPart> Parts;
    /// Drawn instead from far away.
    Asset<Mesh> Distant;

    ENGINE_FIELDS(Parts, Distant)
};

template <class T>
std::shared_ptr<T> ReadRecord(const std::string& path) {
    const std::optional<Data> data = Resources::Current().ReadMergedJson(path);
    // Null lets a mesh fall back on the built-in solids; a material has no such fallback and stays
    // null.
    if (!data) {
        return nullptr;
    }
    auto record = std::make_shared<T>();
    ReadField(Field(*data), *record);
    return record;
}

std::shared_ptr<Mesh> SphereWithDetailLevels() {
    std::shared_ptr<Mesh> sphere;
    // Goes from coarse to fine, handing each sphere to the next as its distant mesh. The result is
    // the finest, and Mesh::DetailFor walks from it back down to the coarsest.
    for (int subdivisions = 0; subdivisions <= FinestSphere; ++subdivisions) {
        sphere = std::make_shared<Mesh>(shapes::Sphere(subdivisions), sphere);
    }
    return sphere;
}

std::shared_ptr<Mesh> BuiltIn(std::string_view name) {
    if (name == EnumName(Solid::Sphere)) {
        return SphereWithDetailLevels();
    }
    for (const Solid solid :
         {Solid::Quad, Solid::Cube, Solid::Cylinder, Solid::Cone, Solid::Torus, Solid::Capsule}) {
        if (name == EnumName(solid)) {
            return std::make_shared<Mesh>(MeshPart{.Shape = solid}.Build());
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Mesh> Mesh::LoadAsset(const std::string& name) {
    // The file is tried first, so one named after a solid, such as "Cube", takes the place of the
    // built-in mesh.
    const auto file = ReadRecord<MeshFile>("meshes/" + name + ".json");
    if (!file) {
        return BuiltIn(name);
    }
    MeshData whole;
    for (const MeshPart& part : file->Parts) {
        // A vertex is scaled, then turned, then moved. With scale 2, a quarter turn about z and
        // position (5, 0, 0), the vertex (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and lastly (5, 2,
        // 0).
        const Mat4 pose = glm::translate(Mat4(1), part.Position) * glm::mat4_cast(part.Rotation);
        whole.Append(part.Build(), glm::scale(pose, part.Scale), part.Tint);
    }
    // Append carries over neither a spine nor IsRound, so a mesh from a file has neither, even if
    // its one part is a sphere.
    return std::make_shared<Mesh>(std::move(whole), file->Distant);
}

std::shared_ptr<Material> Material::LoadAsset(const std::string& name) {
    return ReadRecord<Material>("materials/" + name + ".json");
}

} // namespace engine
