/*
 * Keeps multisampled framebuffers by size and resolves them into textures. For each picture, Bind
 * finds or makes the samples, the caller draws, and ResolveInto copies the result out. Sweep
 * starts a new round by raising the count that marks samples as current.
 */
#include "engine/render/gl/TextureTarget.h"

#include "engine/core/Error.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// As many as the world has, which every implementation of OpenGL ES 3.0 offers.
constexpr int SampleCount = 4;

} // namespace

TextureTarget::Samples::Samples(glm::ivec2 size) : Size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, Drawn);
    for (const auto& [storage, format, attachment] :
         {std::tuple{GLuint(Color), GL_RGBA8, GL_COLOR_ATTACHMENT0},
          std::tuple{GLuint(Depth), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, SampleCount, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a texture of {} by {} pixels", size.x, size.y);
    }
}

void TextureTarget::Bind(const Texture& texture) {
    const glm::ivec2 size(texture.Width(), texture.Height());
    const auto same = std::ranges::find(_samples, size, &Samples::Size);
    // The pointer survives later additions because a list does not move its elements.
    _bound = same != _samples.end() ? &*same : &_samples.emplace_back(size);
    _bound->LastUsed = _sweeps;
    glBindFramebuffer(GL_FRAMEBUFFER, _bound->Drawn);
    glViewport(0, 0, size.x, size.y);
}

// Needs a Bind since the last Sweep, which clears _bound, and a texture of the size bound for.
void TextureTarget::ResolveInto(GLuint texture) const {
    const glm::ivec2 size = _bound->Size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _bound->Drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A texture that stays attached stays alive after its popup has let go of it.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

// With the count at 7 and samples last used at 7, 5 and 3, the first are current, the second
// become the spare and the third go. Raising the count must come last, since it leaves nothing
// current.
void TextureTarget::Sweep() {
    const Samples* spare = nullptr;
    for (const Samples& samples : _samples) {
        if (!IsCurrent(samples) && (!spare || samples.LastUsed > spare->LastUsed)) {
            spare = &samples;
        }
    }
    std::erase_if(_samples,
                  [this, spare](const Samples& samples) { return !IsCurrent(samples) && &samples != spare; });
    ++_sweeps;
    _bound = nullptr;
}

// Called right after Sweep, this empties the list, the spare included. Samples that are bound
// count as current, so _bound never points to erased ones.
void TextureTarget::LetGoOfUnused() {
    std::erase_if(_samples, [this](const Samples& samples) { return !IsCurrent(samples); });
}

} // namespace engine::gl
