// Collects what one camera sees, and orders it into few draw calls.
#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace engine {

class FlatRenderer;
class Mesh;
class Texture;
class View;
struct Material;

/// One placement of a mesh, as the GPU reads it.
struct MeshInstance {
    glm::mat4x3 World{1};
    Color Tint = Color::White();
    float Greyscale = 0;
};

/// Instances that differ only in place and colour.
struct MeshBatch {
    const Mesh* Shape = nullptr;
    const Material* Surface = nullptr;
    const Texture* Image = nullptr;
    std::vector<MeshInstance> Instances;
};

class RenderQueue {
public:
    /// Something see-through: either a renderer of flat triangles or a mesh.
    struct Blended {
        int SortingOrder = 0;
        float Depth = 0;
        std::size_t Sequence = 0;
        FlatRenderer* Flat = nullptr;
        const Mesh* Shape = nullptr;
        const Material* Surface = nullptr;
        const Texture* Image = nullptr;
        MeshInstance Instance;
    };

    /// Empties the queue, keeping its memory. `view` must outlive the filling.
    void Begin(const View& view);

    /// Drops a mesh that is out of the picture, and picks the level of detail of any other.
    void AddMesh(const Mesh& mesh, const Material& material, const Texture* image,
                 const MeshInstance& instance, int sortingOrder);
    void AddFlat(FlatRenderer& renderer, Vec3 position, int sortingOrder);

    /// Puts the see-through things in order: by sorting order, then from far to near.
    void Finish();

    /// Batches of one material and texture are neighbours.
    std::span<const MeshBatch> Opaque() const { return {_opaque.data(), _opaqueCount}; }
    /// Solid round meshes, which are drawn as true spheres with smooth outlines. They go after the rest
    /// of the opaque, so that their outlines blend with what lies behind them.
    std::span<const MeshBatch> Spheres() const { return {_spheres.data(), _sphereCount}; }
    std::span<const Blended> SeeThrough() const { return _blended; }

private:
    /// Those in use are the first `count` of `batches`; the rest keep their memory for later frames.
    static MeshBatch& BatchFor(std::vector<MeshBatch>& batches, std::size_t& count, const Mesh& mesh,
                               const Material& material, const Texture* image);

    const View* _view = nullptr;
    std::vector<MeshBatch> _opaque;
    std::size_t _opaqueCount = 0;
    std::vector<MeshBatch> _spheres;
    std::size_t _sphereCount = 0;
    std::vector<Blended> _blended;
};

} // namespace engine
