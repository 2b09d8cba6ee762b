#include "engine/render/Renderer.h"

#include "engine/core/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/FrameDrawer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FreedMemory.h"
#include "engine/scene/LoadedScenes.h"
#include "engine/scene/Screen.h"

#include <algorithm>

namespace engine {

void ScreenCover::JoinCovers() {
    Roster<ScreenCover>::Join(*this);
}

void ScreenCover::LeaveCovers() {
    Roster<ScreenCover>::Leave(*this);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw() {
    if (!_drawer) {
        _drawer = std::make_unique<gl::FrameDrawer>();
        // Raised before the scenes give freed memory back.
        Engine::Get<LoadedScenes>().Unloaded.Add({_drawing, [this](SceneHandle) { LetGoOfUnshown(); }});
    }
    // Before the frame's start, which drops the GPU's copies of textures that have gone. Their memory goes
    // back to the system at the start of the next frame, so that this one does not pay for it too.
    if (Sprite::LetLongUnshownTexturesGo()) {
        Engine::Get<FreedMemory>().ReturnNextFrame();
    }
    const bool isCovered = std::ranges::any_of(Roster<ScreenCover>::Members(), &ScreenCover::CoversScreen);
    _drawer->Begin(Screen::Size(), !isCovered);
    _drawCalls = 0;
    for (const Camera* camera : Camera::IntoTextures()) {
        _drawCalls += _drawer->DrawIntoTexture(*camera);
    }
    if (!isCovered) {
        for (const Camera* camera : Camera::All()) {
            _drawCalls += _drawer->DrawWorld(*camera);
        }
    }
    _drawCalls += _drawer->Finish(Overlay);
}

void Renderer::LetGoOfUnshown() {
    Sprite::LetUnshownGo();
    _drawer->LetGoOfUnused();
}

void Renderer::WarmUpAside() {
    if (_drawer) {
        _drawer->WarmUpAside(_isWarmUpAside);
    }
}

void Renderer::WaitForGpu() {
    if (_drawer) {
        _drawer->WaitForGpu();
    }
}

Picture Renderer::ReadPixels() {
    if (!_drawer) {
        throw Error("No frame has been drawn");
    }
    return _drawer->Read();
}

} // namespace engine
