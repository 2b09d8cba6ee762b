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
    void Begin(Vec2 size);
    int DrawWorld(const Camera& camera);
    /// For a camera that has a target texture.
    int DrawIntoTexture(const Camera& camera);
    int Finish(const Signal<DrawList&>& paintOverlay);

    Picture Read() const { return _targets.value().Read(); }

private:
    int DrawView(const Camera& camera, const View& view, Color background);
    void Gather(const Camera& camera, const View& view);
    int DrawSeeThrough(const Camera& camera);

    Textures _textures;
    MeshPass _meshes{_textures};
    FlatPass _flats{_textures};
    Buffer _sceneBlock;
    std::optional<Targets> _targets;
    Mirrors<Texture, TextureTarget> _textureTargets;

    RenderQueue _queue;
    DrawList _worldList{DrawList::Space::World};
    DrawList _overlayList;
};

} // namespace engine::gl
