/*
 * Sorts what one view sees into opaque batches, sphere batches and see-through items. Begin comes
 * first, because adding uses its view for culling, detail and depth; Finish comes last, because
 * only it orders the see-through items. Batches are grouped as they are added and need no sorting.
 * The queue keeps pointers to meshes, materials and textures, so these must outlive its use.
 */
#include "engine/render/RenderQueue.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

/// A sphere that is squashed by more than this is drawn from its triangles.
constexpr float MostUnevenScale = 1e-3f;

// The first three columns are the images of the object's axes, so each one's dot product with
// itself is a squared scale, had without a root.
Vec3 SquaredScales(const glm::mat4x3& world) {
    return {glm::dot(world[0], world[0]), glm::dot(world[1], world[1]), glm::dot(world[2], world[2])};
}

float LargestScale(const glm::mat4x3& world) {
    const Vec3 squares = SquaredScales(world);
    return std::sqrt(std::max({squares.x, squares.y, squares.z}));
}

bool IsEvenlyScaled(const glm::mat4x3& world) {
    const Vec3 squares = SquaredScales(world);
    const float largest = std::max({squares.x, squares.y, squares.z});
    // Squaring doubles a small deviation, hence the 2. Scales of 1, 1 and 0.9995 pass, while 1, 1
    // and 0.998 do not.
    return std::min({squares.x, squares.y, squares.z}) >= largest * (1 - 2 * MostUnevenScale);
}

/// A true sphere shades itself; its shadow and a see-through one are drawn from triangles.
bool IsDrawnAsSphere(const Mesh& mesh, const Material& material, const MeshInstance& instance) {
    return mesh.isRound() && instance.Tint.a >= 1 && material.Style != Shading::Backdrop &&
           material.ShadowColor.a <= 0 && IsEvenlyScaled(instance.World);
}

} // namespace

void RenderQueue::Begin(const View& view) {
    _view = &view;
    _opaqueCount = 0;
    _sphereCount = 0;
    _blended.clear();
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Texture* image,
                          const MeshInstance& instance, int sortingOrder) {
    const Vec3 center = instance.World * Vec4(mesh.Center(), 1);
    // The largest scale keeps the sphere around the whole mesh when it is stretched unevenly.
    const float radius = mesh.Radius() * LargestScale(instance.World);
    // Widens only the culling, so a mesh just outside the view still casts its shadow into it. The
    // level of detail goes by the bare radius.
    const float shadowReach = glm::length(material.ShadowOffset) + material.ShadowBlur;
    // Written so that a radius that is not a number is dropped as well.
    const bool isSeen = radius > 0 && _view->Sees(center, radius + shadowReach);
    if (!isSeen && material.Style != Shading::Backdrop) {
        return;
    }
    if (IsDrawnAsSphere(mesh, material, instance)) {
        BatchFor(_spheres, _sphereCount, mesh, material, image).Instances.push_back(instance);
        return;
    }
    const Mesh& detail = mesh.DetailFor(_view->Pixels(center, radius));
    if (instance.Tint.a < 1) {
        _blended.push_back({sortingOrder, _view->Depth(center), _blended.size(), nullptr, &detail, &material,
                            image, instance});
    } else {
        BatchFor(_opaque, _opaqueCount, detail, material, image).Instances.push_back(instance);
    }
}

void RenderQueue::AddFlat(FlatRenderer& renderer, Vec3 position, int sortingOrder) {
    _blended.push_back({sortingOrder, _view->Depth(position), _blended.size(), &renderer});
}

void RenderQueue::Finish() {
    // Negating the depth puts the farthest first: depths 5 and 9 become -5 and -9. The sequence
    // settles ties by order of adding, since this sort alone does not keep it.
    std::ranges::sort(_blended, {}, [](const Blended& item) {
        return std::tuple(item.SortingOrder, -item.Depth, item.Sequence);
    });
}

MeshBatch& RenderQueue::BatchFor(std::vector<MeshBatch>& batches, std::size_t& count, const Mesh& mesh,
                                 const Material& material, const Texture* image) {
    // A new batch goes behind the last one with the same material and image, or at the end if
    // there is none.
    std::size_t place = count;
    for (std::size_t index = 0; index < count; ++index) {
        MeshBatch& batch = batches[index];
        if (batch.Surface == &material && batch.Image == image) {
            if (batch.Shape == &mesh) {
                return batch;
            }
            place = index + 1;
        }
    }
    if (count == batches.size()) {
        batches.emplace_back();
    }
    const auto spare = batches.begin() + std::ptrdiff_t(count++);
    // Moves the spare batch into its place and shifts the others back: A1 B1 and a spare become A1
    // A2 B1. Any reference returned earlier may now be stale, so use one before the next call.
    std::rotate(batches.begin() + std::ptrdiff_t(place), spare, spare + 1);
    MeshBatch& batch = batches[place];
    batch.Shape = &mesh;
    batch.Surface = &material;
    batch.Image = image;
    // A spare may still hold the instances of an earlier frame.
    batch.Instances.clear();
    return batch;
}

} // namespace engine
