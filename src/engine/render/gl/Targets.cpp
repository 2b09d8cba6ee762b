#include "engine/render/gl/Targets.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// Every implementation of OpenGL ES 3.0 has this many.
constexpr int WorldSamples = 4;

void Attach(GLuint framebuffer, GLenum attachment, GLuint storage, GLenum format, int samples, int width,
            int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw {} by {} pixels", width, height);
    }
}

/// A multisampled picture can only be resolved into one of the same format.
GLenum BackBufferFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

Targets::Targets(int width, int height, bool isAntiAliased)
    : _width(width), _height(height), _isAntiAliased(isAntiAliased) {
    // Without samples to resolve, the world is drawn straight into the back buffer.
    if (isAntiAliased && !MakeWorld()) {
        _ownsFrame = true;
        GLint format = GL_RGBA8;
        glBindRenderbuffer(GL_RENDERBUFFER, _worldColor);
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &format);
        Attach(_frame, GL_COLOR_ATTACHMENT0, _frameColor, GLenum(format), 0, width, height);
    }
}

bool Targets::MakeWorld() {
    Attach(_world, GL_COLOR_ATTACHMENT0, _worldColor, BackBufferFormat(), WorldSamples, _width, _height);
    Attach(_world, GL_DEPTH_ATTACHMENT, _worldDepth, GL_DEPTH_COMPONENT32F, WorldSamples, _width, _height);
    // A driver may still refuse, as when the back buffer has samples of its own; it says so at once.
    while (glGetError() != GL_NO_ERROR) {
    }
    Copy(_world, 0);
    return glGetError() == GL_NO_ERROR;
}

void Targets::BindWorld() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _isAntiAliased ? GLuint(_world) : Frame());
    glViewport(0, 0, _width, _height);
}

void Targets::ResolveAndBindOverlay() const {
    if (_isAntiAliased) {
        Copy(_world, Frame());
    }
    BindOverlay();
}

void Targets::BindOverlay() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Frame());
}

void Targets::Present() const {
    if (_ownsFrame) {
        Copy(_frame, 0);
    }
}

Picture Targets::Read() const {
    const std::size_t rowBytes = std::size_t(_width) * 4;
    Picture picture{_width, _height, std::vector<std::uint8_t>(rowBytes * _height)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Frame());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    const auto row = [&](int index) { return picture.Pixels.data() + index * rowBytes; };
    for (int top = 0; top < _height / 2; ++top) {
        std::swap_ranges(row(top), row(top + 1), row(_height - 1 - top));
    }
    // The back buffer may have no alpha; a finished frame is opaque.
    for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4) {
        picture.Pixels[alpha] = 255;
    }
    return picture;
}

void Targets::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine::gl
