// Draws the scene.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Signal.h"
#include "engine/render/Picture.h"

#include <memory>

namespace engine {

class DrawList;

/// Something of the overlay that may hide every pixel the cameras on the screen draw, as a screen with a
/// background of its own does once it has slid in. A frame that one covers draws none of those cameras: what
/// they see still moves and plays, unseen. Those that draw into textures for the overlay still draw.
class ScreenCover {
public:
    /// Whether it covers the whole screen in this frame.
    virtual bool CoversScreen() const = 0;

    /// Joins the covers that the renderer asks; a member leaves before it dies.
    void JoinCovers();
    void LeaveCovers();

protected:
    ~ScreenCover() = default;
};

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

    /// Call once the frame is presented, if nothing but the renderer uses the context before its next
    /// `Draw`. In the first frames, until then, another thread that holds the context prepares what the
    /// driver would otherwise compile in the middle of a frame. Nothing of it shows in a frame drawn later.
    void WarmUpAside();
    /// Whether the warm-up may go to another thread where the context allows it. A window on X11 cannot lend
    /// its context, so there each step of it is part of a frame on the game's thread; whoever measures what
    /// that player waits for keeps it here too.
    void isWarmUpAside(bool isAside) { _isWarmUpAside = isAside; }

    /// The frame drawn last. Throws if the warm-up has since tried out the world's samples on it.
    Picture ReadPixels();

    /// Waits until the GPU has drawn every frame so far, taking the context back from the warm-up, so
    /// that the caller may use it.
    void WaitForGpu();

    /// How many the last frame took.
    int DrawCalls() const { return _drawCalls; }

private:
    /// When a scene has gone, the pictures that nothing shows any more give back their places and textures,
    /// and the GPU's copies of those and of the scene's meshes go, before the scene's freed memory is given
    /// back to the system: a frame would drop them only after that.
    void LetGoOfUnshown();

    std::unique_ptr<gl::FrameDrawer> _drawer;
    int _drawCalls = 0;
    bool _isWarmUpAside = true;
    /// Owns the listening to scenes that go, which begins with the first frame drawn.
    Tracked _drawing;
};

} // namespace engine
