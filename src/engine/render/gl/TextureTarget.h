// Where the cameras that draw into textures draw.
#pragma once

#include "engine/render/gl/Objects.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <list>

namespace engine {
class Texture;
}

namespace engine::gl {

/// Several samples a pixel, resolved into the texture once the camera is done, so that a small picture on a
/// popup has edges as smooth as the world's. The cameras draw one after another, so pictures of one size
/// share the samples that they draw into. Of the samples that no picture drew into since the last frame only
/// those left last stay, for a popup that opens again at its size: making them costs the driver more than
/// drawing a frame of the picture, and a closed popup so keeps at most one picture's samples on the GPU.
class TextureTarget {
public:
    /// Binds samples of the texture's size.
    void Bind(const Texture& texture);
    /// Into the texture last bound for.
    void ResolveInto(GLuint texture) const;
    /// Call before each frame.
    void Sweep();
    /// Lets go of all but the samples that pictures drew into since the last sweep.
    void LetGoOfUnused();

private:
    struct Samples {
        explicit Samples(glm::ivec2 size);

        glm::ivec2 Size;
        Renderbuffer Color;
        Renderbuffer Depth;
        Framebuffer Drawn;
        /// The count of sweeps when a picture last drew into them.
        std::int64_t LastUsed = 0;
    };

    /// Whether a picture drew into them since the last sweep.
    bool IsCurrent(const Samples& samples) const { return samples.LastUsed == _sweeps; }

    std::list<Samples> _samples;
    std::int64_t _sweeps = 0;
    Samples* _bound = nullptr;
    Framebuffer _resolved;
};

} // namespace engine::gl
