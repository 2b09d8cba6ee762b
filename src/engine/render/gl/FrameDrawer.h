// The steps of drawing one frame.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/LentContext.h"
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

    /// A frame whose world is not shown, as under a screen that covers it, draws only the overlay: with no
    /// samples and no wipe, which the overlay paints over anyway.
    void Begin(Vec2 size, bool isWorldShown);
    int DrawWorld(const Camera& camera);
    /// For a camera that has a target texture.
    int DrawIntoTexture(const Camera& camera);
    int Finish(const Signal<DrawList&>& paintOverlay);

    /// Call once a frame is presented. The driver compiles a program for each pass, state and target when
    /// it is first drawn with, which cost the first full frame of the game, and the first opening of a
    /// screen with a small 3D scene, tens of milliseconds. From the fourth frame on, until the next frame
    /// begins, another thread that holds the context makes the world's samples and draws with the common
    /// ones where nothing can show, each step once its frame has come: those of the world while the
    /// loading screen shows, then, once the first screen is shown, those of a camera that draws for the
    /// interface.
    void WarmUpAside(bool mayLend);

    /// The frame drawn last, unless the warm-up has drawn over it since.
    Picture Read();
    /// Takes the context back from the warm-up and waits until the GPU has done all it was given.
    void WaitForGpu();
    /// Drops the GPU's copies of textures and meshes that have gone, which a frame does as it begins, and the
    /// samples kept for a picture that the last frame did not draw.
    void LetGoOfUnused();

private:
    /// Draws one step of the rehearsal, for a world of this size.
    void Rehearse(std::size_t step, glm::ivec2 pixels, bool isAntiAliased);
    int DrawView(const Camera& camera, const View& view, Color background);
    void Gather(const Camera& camera, const View& view);
    int DrawSeeThrough(const Camera& camera);
    /// Makes the targets anew unless they have this size, and says whether it did.
    static bool Fit(std::optional<Targets>& targets, glm::ivec2 pixels, bool isAntiAliased);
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
    /// Making the samples tries them out on the back buffer.
    bool _isFrameDrawnOver = false;
    /// Last, so that the work it lent ends before anything that the work uses.
    LentContext _lent;
};

} // namespace engine::gl
