// The framebuffers that a frame is drawn into.
#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/Objects.h"

namespace engine::gl {

/// The world is drawn with several samples a pixel and then resolved. The overlay, whose pictures have
/// smooth edges of their own, is drawn on the result at a fraction of the cost. Where the driver can
/// resolve straight into the window's back buffer, the frame is finished there and needs no copy.
class Targets {
public:
    Targets(int width, int height, bool isAntiAliased);

    int Width() const { return _width; }
    int Height() const { return _height; }

    void BindWorld() const;
    void ResolveAndBindOverlay() const;
    /// Where the overlay is drawn.
    void BindOverlay() const;

    /// Puts the finished frame into the window's back buffer.
    void Present() const;

    Picture Read() const;

private:
    /// The world's storage, with the format of the back buffer. Returns whether it can be resolved into
    /// that directly.
    bool MakeWorld();
    GLuint Frame() const { return _ownsFrame ? GLuint(_frame) : 0; }
    void Copy(GLuint from, GLuint to) const;

    int _width;
    int _height;
    bool _isAntiAliased;
    bool _ownsFrame = false;
    Renderbuffer _worldColor;
    Renderbuffer _worldDepth;
    Renderbuffer _frameColor;
    Framebuffer _world;
    Framebuffer _frame;
};

} // namespace engine::gl
