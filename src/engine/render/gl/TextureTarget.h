// Where the cameras that draw into textures draw.
#pragma once

#include "engine/render/gl/Objects.h"

#include <glm/vec2.hpp>

#include <optional>

namespace engine {
class Texture;
}

namespace engine::gl {

class Targets;

/// Several samples a pixel, resolved into the texture once the camera is done, so that a small picture on a
/// popup has edges as smooth as the world's. The cameras draw one after another, before the world, so they
/// share one place to draw: the world's own samples where those have the format and the room, which the
/// world then draws over, and otherwise storage of their own, as large as the largest picture, that goes
/// again in a frame without one. A picture is drawn in the corner of what it is lent.
class TextureTarget {
public:
    /// Binds samples for a picture of the texture's size, lent by the world's targets where they can.
    void Bind(const Texture& texture, const Targets* world);
    /// Into the texture last bound for; the world's samples are then its own again.
    void ResolveInto(GLuint texture) const;
    /// Call before each frame; lets go of the storage that no picture has drawn into since the last call.
    void Sweep();

private:
    /// Storage of the target's own for one attachment, grown as needed.
    struct Own {
        Renderbuffer Name;
        glm::ivec2 Size{0};
    };

    /// The world's storage, or storage of our own that has at least `size`.
    static GLuint Storage(std::optional<Own>& own, bool& isUsed, GLuint lent, GLenum format, glm::ivec2 size);
    void Attach(GLuint color, GLuint depth) const;

    glm::ivec2 _size{0};
    std::optional<Own> _color;
    std::optional<Own> _depth;
    bool _isColorUsed = false;
    bool _isDepthUsed = false;
    Framebuffer _samples;
    Framebuffer _resolved;
};

} // namespace engine::gl
