#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(MeshFilter);
ENGINE_COMPONENT(MeshRenderer);

Color MeshRenderer::GetColor() const {
    return _color.value_or(_material ? _material->BaseColor : Color::White());
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!_filter) {
        _filter = GetComponent<MeshFilter>();
    }
    if (!_filter || !_filter->SharedMesh() || !_material) {
        return;
    }
    const MeshInstance instance{glm::mat4x3(transform().LocalToWorld()), GetColor(),
                                _greyscale.value_or(_material->Greyscale)};
    const Asset<Texture>& image = _texture ? _texture : _material->BaseMap;
    queue.AddMesh(*_filter->SharedMesh(), *_material, image.get(), instance, SortingOrder);
}

} // namespace engine
