// Where a camera that draws into a texture draws.
#pragma once

#include "engine/render/gl/Objects.h"

#include <memory>

namespace engine {
class Texture;
}

namespace engine::gl {

/// Several samples a pixel, resolved into the texture once the camera is done, so that a small picture on a
/// popup has edges as smooth as the world's.
class TextureTarget {
public:
    explicit TextureTarget(const Texture& texture);

    void Bind() const;
    void ResolveInto(GLuint texture) const;

private:
    int _width;
    int _height;
    Renderbuffer _color;
    Renderbuffer _depth;
    Framebuffer _samples;
    Framebuffer _resolved;
};

} // namespace engine::gl
