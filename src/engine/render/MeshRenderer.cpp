/*
 * Hands an object's mesh to the render queue with its placement, colour, greyscale and texture,
 * where the object's own values go before the material's. Submit looks for the filter until it
 * finds one and then keeps it, while WorldBounds looks it up on each call.
 */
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

Bounds MeshRenderer::WorldBounds() const {
    const MeshFilter* const filter = GetComponent<MeshFilter>();
    const Mat4& toWorld = transform().LocalToWorld();
    if (!filter || !filter->SharedMesh() || filter->SharedMesh()->Vertices().empty()) {
        const Vec3 position = transform().Position();
        return {position, position};
    }
    // Going through every vertex fits the box more tightly to a turned mesh than turning its local
    // box would, at a cost that grows with the mesh.
    const std::span<const Vec3> vertices = filter->SharedMesh()->Vertices();
    const Vec3 first = toWorld * Vec4(vertices.front(), 1);
    Bounds bounds{first, first};
    for (const Vec3& vertex : vertices) {
        bounds.Encapsulate(toWorld * Vec4(vertex, 1));
    }
    return bounds;
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!_filter) {
        _filter = GetComponent<MeshFilter>();
    }
    // The material is needed as well as the mesh, since the lines below read its greyscale and
    // picture.
    if (!_filter || !_filter->SharedMesh() || !_material) {
        return;
    }
    const MeshInstance instance{glm::mat4x3(transform().LocalToWorld()), GetColor(),
                                _greyscale.value_or(_material->Greyscale)};
    const Asset<Texture>& image = _texture ? _texture : _material->BaseMap;
    queue.AddMesh(*_filter->SharedMesh(), *_material, image.get(), instance, SortingOrder);
}

} // namespace engine
