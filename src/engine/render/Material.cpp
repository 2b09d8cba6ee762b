/*
 * Wraps a shader in a fresh material and looks up named properties by type.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::WithShader(Asset<engine::Shader> shader) {
    auto material = std::make_shared<Material>();
    material->Shader = std::move(shader);
    return material;
}

float Material::GetFloat(const std::string& name) const {
    // Looking up with `find` adds no entry. A value stored as another type, even an int, also
    // reads as 0.
    const auto found = Properties.find(name);
    const float* const value = found == Properties.end() ? nullptr : std::get_if<float>(&found->second);
    return value ? *value : 0;
}

Asset<Texture> Material::GetTexture(const std::string& name) const {
    const auto found = Properties.find(name);
    // Null if the name is missing or holds something other than a texture.
    const Asset<Texture>* const value =
        found == Properties.end() ? nullptr : std::get_if<Asset<Texture>>(&found->second);
    return value ? *value : nullptr;
}

} // namespace engine
