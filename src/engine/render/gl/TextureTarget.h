// Where the cameras that draw into textures draw.
#pragma once

#include "engine/render/gl/Objects.h"

#include <glm/vec2.hpp>

#include <list>

namespace engine {
class Texture;
}

namespace engine::gl {

/// Several samples a pixel, resolved into the texture once the camera is done, so that a small picture on a
/// popup has edges as smooth as the world's. The cameras draw one after another, so pictures of one size
/// share the samples that they draw into; samples that no picture drew into since the last frame go, so that
/// a closed popup keeps nothing on the GPU.
class TextureTarget {
public:
    /// Binds samples of the texture's size.
    void Bind(const Texture& texture);
    /// Into the texture last bound for.
    void ResolveInto(GLuint texture) const;
    /// Call before each frame.
    void Sweep();

private:
    struct Samples {
        explicit Samples(glm::ivec2 size);

        glm::ivec2 Size;
        Renderbuffer Color;
        Renderbuffer Depth;
        Framebuffer Drawn;
        bool isUsed = true;
    };

    std::list<Samples> _samples;
    Samples* _bound = nullptr;
    Framebuffer _resolved;
};

} // namespace engine::gl
