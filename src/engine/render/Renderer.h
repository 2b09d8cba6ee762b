// Draws the scene.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Picture.h"

#include <memory>

namespace engine {

class DrawList;

namespace gl {
class FrameDrawer;
}

/// `Engine::Get<Renderer>()`. Nothing touches the GPU before the first `Draw`, so a run that never draws
/// needs no OpenGL context. A context that was drawn with must outlive the Engine.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Raised by every `Draw` for what lies on top of all cameras, in screen pixels.
    Signal<DrawList&> Overlay;

    /// Draws a frame of `Screen::Size()` into the back buffer of the current OpenGL ES 3.0 context.
    void Draw();

    /// The frame drawn last.
    Picture ReadPixels() const;

    /// How many the last frame took.
    int DrawCalls() const { return _drawCalls; }

private:
    std::unique_ptr<gl::FrameDrawer> _drawer;
    int _drawCalls = 0;
};

} // namespace engine
