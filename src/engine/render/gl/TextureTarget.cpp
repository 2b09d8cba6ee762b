#include "engine/render/gl/TextureTarget.h"

#include "engine/core/Error.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Targets.h"

#include <glm/common.hpp>

namespace engine::gl {
namespace {

/// As many as the world has, which every implementation of OpenGL ES 3.0 offers.
constexpr int Samples = 4;
constexpr GLenum ColorFormat = GL_RGBA8;
constexpr GLenum DepthFormat = GL_DEPTH_COMPONENT24;

} // namespace

GLuint TextureTarget::Storage(std::optional<Own>& own, bool& isUsed, GLuint lent, GLenum format,
                              glm::ivec2 size) {
    if (lent != 0) {
        return lent;
    }
    isUsed = true;
    if (!own || glm::any(glm::lessThan(own->Size, size))) {
        // Grown to hold every picture so far, so that pictures of several sizes do not make it anew in
        // turn in every frame.
        const glm::ivec2 grown = own ? glm::max(own->Size, size) : size;
        own.reset();
        own.emplace();
        own->Size = grown;
        glBindRenderbuffer(GL_RENDERBUFFER, own->Name);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, grown.x, grown.y);
    }
    return own->Name;
}

void TextureTarget::Bind(const Texture& texture, const Targets* world) {
    _size = {texture.Width(), texture.Height()};
    const GLuint color =
        Storage(_color, _isColorUsed, world ? world->LendColor(_size, ColorFormat) : 0, ColorFormat, _size);
    const GLuint depth =
        Storage(_depth, _isDepthUsed, world ? world->LendDepth(_size) : 0, DepthFormat, _size);
    Attach(color, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a texture of {} by {} pixels", _size.x, _size.y);
    }
    glViewport(0, 0, _size.x, _size.y);
}

void TextureTarget::ResolveInto(GLuint texture) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // What stays attached stays alive after it is deleted: the texture when its popup closes, the world's
    // samples when the window changes size.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    Attach(0, 0);
}

void TextureTarget::Sweep() {
    for (auto [own, isUsed] : {std::pair{&_color, &_isColorUsed}, std::pair{&_depth, &_isDepthUsed}}) {
        if (!*isUsed) {
            own->reset();
        }
        *isUsed = false;
    }
    Attach(0, 0);
}

void TextureTarget::Attach(GLuint color, GLuint depth) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

} // namespace engine::gl
