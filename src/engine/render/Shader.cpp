/*
 * Finds shaders by name; loading only checks that both stages exist and keeps the name, so no
 * source is read or compiled here.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"

namespace engine {

std::shared_ptr<Shader> Shader::LoadAsset(const std::string& name) {
    for (const char* stage : {".vert", ".frag"}) {
        if (!Resources::Current().Find("shaders/" + name + stage)) {
            return nullptr;
        }
    }
    return std::make_shared<Shader>(name);
}

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    return Resources::Current().Require<Shader>(name);
}

} // namespace engine
