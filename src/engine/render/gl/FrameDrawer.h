// The steps of drawing one frame.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/Targets.h"
#include "engine/render/gl/TextureTarget.h"

namespace engine {
class Camera;
}

namespace engine::gl {

/// The steps that draw return their number of draw calls.
class FrameDrawer {
public:
    FrameDrawer();
    ~FrameDrawer();

    void Begin(Vec2 size);
    int DrawWorld(const Camera& camera);
    /// For a camera that has a target texture.
    int DrawIntoTexture(const Camera& camera);
    int Finish(const Signal<DrawList&>& paintOverlay);

    /// Call after each frame. The driver compiles a program for each pass, state and target when it is
    /// first drawn with, which cost the first full frame of the game, and the first opening of a screen
    /// with a small 3D scene, tens of milliseconds. From the fourth frame on, each call draws one of the
    /// common ones where nothing can show, until all are ready: those of the world while the loading
    /// screen shows, then those of a camera that draws for the interface.
    void WarmUp();

    Picture Read() const { return _targets->Read(); }

private:
    int DrawView(const Camera& camera, const View& view, Color background);
    void Gather(const Camera& camera, const View& view);
    int DrawSeeThrough(const Camera& camera);
    /// Makes the targets anew unless they have this size.
    static void Fit(std::optional<Targets>& targets, glm::ivec2 pixels, bool isAntiAliased);
    /// Whether any camera sees anything that could be drawn.
    static bool IsWorldSeen();
    /// The state of the passes of a camera's view, in their order.
    void BeginOpaque();
    void BeginBlended();

    Textures _textures;
    MeshPass _meshes{_textures};
    FlatPass _flats{_textures};
    Buffer _sceneBlock;
    /// With samples, for a world with something in it, and without; `_targets` is the frame's.
    std::optional<Targets> _sampled;
    std::optional<Targets> _plain;
    const Targets* _targets = nullptr;
    TextureTarget _pictures;

    RenderQueue _queue;
    DrawList _worldList{DrawList::Space::World};
    DrawList _overlayList;

    struct Rehearsal;
    std::unique_ptr<Rehearsal> _rehearsal;
    std::size_t _warmedUp = 0;
    int _framesFinished = 0;
};

} // namespace engine::gl
