// Keeps the GPU's textures in step with those in main memory.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Mirrors.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

class Textures {
public:
    Textures();

    /// Binds a texture, or plain white for none, after uploading what has changed in it.
    void Bind(const Texture* texture);
    /// The GPU's texture, made on first use.
    GLuint NameOf(const Texture& texture);
    void Sweep() { _mirrors.Sweep(); }

private:
    struct Uploaded {
        explicit Uploaded(const Texture& texture);

        TextureName Name;
    };

    std::shared_ptr<Texture> _white;
    Mirrors<Texture, Uploaded> _mirrors;
};

} // namespace engine::gl
