// Draws meshes and their shadows.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/gl/Textures.h"

#include <deque>
#include <map>

namespace engine::gl {

/// Every `Draw` returns its number of draw calls.
class MeshPass {
public:
    explicit MeshPass(Textures& textures);

    /// Batches of few vertices in all, such as a mesh that occurs once (as walls do) or a small one a few
    /// times, are joined into one for each look; a mesh that occurs more often is instanced.
    int DrawOpaque(std::span<const MeshBatch> batches);

    /// The shadows of what `DrawOpaque` drew last.
    int DrawShadows();

    /// Each sphere on a square that faces the eye, where every pixel finds the surface and how much of it
    /// the sphere covers. Needs blending and the size of the target in pixels.
    int DrawSpheres(std::span<const MeshBatch> batches, Vec2 pixels);

    int DrawSeeThrough(const RenderQueue::Blended& item);

    void Sweep() { _meshes.Sweep(); }

private:
    struct Vertex {
        Vec3 Position;
        Vec3 Normal;
        Vec3 RoundedNormal;
        Vec2 Uv;
        Color Tint;
    };

    struct Geometry {
        Geometry();
        explicit Geometry(const Mesh& mesh);
        void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);

        VertexArray Layout;
        Buffer Vertices;
        Buffer Indices;
        Buffer Instances;
        GLsizei IndexCount = 0;
    };

    struct Call {
        const Geometry* Shape;
        const Material* Surface;
        const Texture* Image;
        std::span<const MeshInstance> Instances;
        bool IsSphere = false;
    };

    struct Variant {
        explicit Variant(std::string_view defines);

        Program Shader;
        GLint Roundness, Shadow, ShadeColor, Finish, Glaze, PixelToClip;
    };

    /// Joins the small batches of a material and a texture.
    void PlanLook(std::span<const MeshBatch> batches);
    void AppendJoined(const Mesh& mesh, const MeshInstance& instance);
    void Issue(const Call& call, bool asShadow);
    const Variant& VariantFor(const Call& call, bool asShadow);

    Textures& _textures;
    Mirrors<Mesh, Geometry> _meshes;
    std::map<std::string, Variant, std::less<>> _variants;
    std::string _defines;
    Geometry _card;
    Vec2 _pixelToClip{0};
    std::vector<Call> _calls;

    std::deque<Geometry> _joined;
    std::size_t _joinedCount = 0;
    std::vector<Vertex> _joinedVertices;
    std::vector<std::uint32_t> _joinedIndices;
};

} // namespace engine::gl
