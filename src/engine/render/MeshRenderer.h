// A mesh on an object, and the component that draws it.
#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class Mesh;
class Texture;
struct Material;

class MeshFilter : public Component {
public:
    const Asset<Mesh>& SharedMesh() const { return _mesh; }
    void SetMesh(Asset<Mesh> mesh) { _mesh = std::move(mesh); }

    ENGINE_FIELDS_AFTER(Component, _mesh)

private:
    Asset<Mesh> _mesh;
};

/// Draws the mesh of its object's `MeshFilter`. Colour, texture and greyscale can be set for this object
/// alone; objects that differ only in colour and greyscale still share a draw call.
class MeshRenderer : public Drawable {
public:
    const Asset<Material>& SharedMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    Color GetColor() const override;

    /// None means the material's.
    void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }
    void SetGreyscale(float amount) { _greyscale = amount; }

    void Submit(RenderQueue& queue) override;

    /// The box in the world around its mesh as placed; without a mesh, a point at its object's position.
    Bounds WorldBounds() const;

    ENGINE_FIELDS_AFTER(Drawable, _material)

private:
    Ref<MeshFilter> _filter;
    Asset<Material> _material;
    Asset<Texture> _texture;
    std::optional<float> _greyscale;
};

} // namespace engine
