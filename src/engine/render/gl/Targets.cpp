#include "engine/render/gl/Targets.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace engine::gl {
namespace {

/// Every implementation of OpenGL ES 3.0 has this many.
constexpr int WorldSamples = 4;

} // namespace

Targets::Targets(int width, int height, bool isAntiAliased)
    : _width(width), _height(height), _isAntiAliased(isAntiAliased) {
    const auto attach = [&](GLuint framebuffer, GLenum attachment, GLuint storage, GLenum format,
                            int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw Error("The graphics driver cannot draw {} by {} pixels", width, height);
        }
    };
    const int samples = isAntiAliased ? WorldSamples : 0;
    attach(_world, GL_COLOR_ATTACHMENT0, _worldColor, GL_RGBA8, samples);
    attach(_world, GL_DEPTH_ATTACHMENT, _worldDepth, GL_DEPTH_COMPONENT24, samples);
    attach(_frame, GL_COLOR_ATTACHMENT0, _frameColor, GL_RGBA8, 0);
}

void Targets::BindWorld() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _world);
    glViewport(0, 0, _width, _height);
}

void Targets::ResolveAndBindOverlay() const {
    Copy(_world, _frame);
}

void Targets::Present() const {
    Copy(_frame, 0);
}

Picture Targets::Read() const {
    const std::size_t rowBytes = std::size_t(_width) * 4;
    Picture picture{_width, _height, std::vector<std::uint8_t>(rowBytes * _height)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    const auto row = [&](int index) { return picture.Pixels.data() + index * rowBytes; };
    for (int top = 0; top < _height / 2; ++top) {
        std::swap_ranges(row(top), row(top + 1), row(_height - 1 - top));
    }
    return picture;
}

void Targets::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace engine::gl
