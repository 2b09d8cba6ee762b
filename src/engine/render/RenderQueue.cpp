#include "engine/render/RenderQueue.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

float LargestScale(const glm::mat4x3& world) {
    return std::sqrt(
        std::max({glm::dot(world[0], world[0]), glm::dot(world[1], world[1]), glm::dot(world[2], world[2])}));
}

} // namespace

void RenderQueue::Begin(const View& view) {
    _view = &view;
    _opaqueCount = 0;
    _blended.clear();
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const Texture* image,
                          const MeshInstance& instance, int sortingOrder) {
    const Vec3 center = instance.World * Vec4(mesh.Center(), 1);
    const float radius = mesh.Radius() * LargestScale(instance.World);
    const float shadowReach = glm::length(material.ShadowOffset) + material.ShadowBlur;
    // Written so that a radius that is not a number is dropped as well.
    const bool isSeen = radius > 0 && _view->Sees(center, radius + shadowReach);
    if (!isSeen && material.Style != Shading::Backdrop) {
        return;
    }
    const Mesh& detail = mesh.DetailFor(_view->Pixels(center, radius));
    if (instance.Tint.a < 1) {
        _blended.push_back({sortingOrder, _view->Depth(center), _blended.size(), nullptr, &detail, &material,
                            image, instance});
    } else {
        BatchFor(detail, material, image).Instances.push_back(instance);
    }
}

void RenderQueue::AddFlat(FlatRenderer& renderer, Vec3 position, int sortingOrder) {
    _blended.push_back({sortingOrder, _view->Depth(position), _blended.size(), &renderer});
}

void RenderQueue::Finish() {
    std::ranges::sort(_blended, {}, [](const Blended& item) {
        return std::tuple(item.SortingOrder, -item.Depth, item.Sequence);
    });
}

MeshBatch& RenderQueue::BatchFor(const Mesh& mesh, const Material& material, const Texture* image) {
    std::size_t place = _opaqueCount;
    for (std::size_t index = 0; index < _opaqueCount; ++index) {
        MeshBatch& batch = _opaque[index];
        if (batch.Surface == &material && batch.Image == image) {
            if (batch.Shape == &mesh) {
                return batch;
            }
            place = index + 1;
        }
    }
    if (_opaqueCount == _opaque.size()) {
        _opaque.emplace_back();
    }
    const auto spare = _opaque.begin() + std::ptrdiff_t(_opaqueCount++);
    std::rotate(_opaque.begin() + std::ptrdiff_t(place), spare, spare + 1);
    MeshBatch& batch = _opaque[place];
    batch.Shape = &mesh;
    batch.Surface = &material;
    batch.Image = image;
    batch.Instances.clear();
    return batch;
}

} // namespace engine
