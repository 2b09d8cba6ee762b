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
    explicit MeshPass(Textures& textures) : _textures(textures) {}

    /// A mesh that occurs many times is instanced. Meshes that occur once, as walls do, are joined into one
    /// for each look.
    int DrawOpaque(std::span<const MeshBatch> batches);

    /// The shadows of what `DrawOpaque` drew last.
    int DrawShadows();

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
    };

    struct Variant {
        explicit Variant(std::string_view defines);

        Program Shader;
        GLint Roundness, Shadow, ShadeColor, Finish, Glaze;
    };

    /// Joins the lone meshes of batches that share a material and a texture.
    void PlanLook(std::span<const MeshBatch> batches);
    void AppendJoined(const Mesh& mesh, const MeshInstance& instance);
    void Issue(const Call& call, bool asShadow);
    const Variant& VariantFor(const Call& call, bool asShadow);

    Textures& _textures;
    Mirrors<Mesh, Geometry> _meshes;
    std::map<std::string_view, Variant> _variants;
    std::vector<Call> _calls;

    std::deque<Geometry> _joined;
    std::size_t _joinedCount = 0;
    std::vector<Vertex> _joinedVertices;
    std::vector<std::uint32_t> _joinedIndices;
};

} // namespace engine::gl
