#include "engine/render/gl/TextureTarget.h"

#include "engine/core/Error.h"
#include "engine/render/Texture.h"

namespace engine::gl {
namespace {

/// As many as the world has, which every implementation of OpenGL ES 3.0 offers.
constexpr int Samples = 4;

} // namespace

TextureTarget::TextureTarget(const Texture& texture) : _width(texture.Width()), _height(texture.Height()) {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    for (const auto& [storage, format, attachment] :
         {std::tuple{GLuint(_color), GL_RGBA8, GL_COLOR_ATTACHMENT0},
          std::tuple{GLuint(_depth), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a texture of {} by {} pixels", _width, _height);
    }
}

void TextureTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    glViewport(0, 0, _width, _height);
}

void TextureTarget::ResolveInto(GLuint texture) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine::gl
