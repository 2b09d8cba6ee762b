/*
 * Creates the camera's view and entity, publishes the camera in the game context, and keeps the
 * app's camera switched off until TearDown.
 */
#include "game/world/CameraFeature.h"

#include "app/assets/Assets.h"
#include "game/world/CameraView.h"

namespace Tolvane::Brevanor {

void InitializeCameraSystem::Initialize() {
    const GameEntity entity = _contexts.game.CreateEntity();
    auto& view = Assets::Instantiate<CameraView>(false, "Brevanor Camera");
    view.Link(_contexts, entity);
    entity.AddView(&view);
    _contexts.game.ReplaceCamera(view.Camera);
    ShowAppCamera(false);
}

void InitializeCameraSystem::TearDown() {
    ShowAppCamera(true);
}

void InitializeCameraSystem::ShowAppCamera(bool isShown) {
    // Without an app camera there is nothing to switch, at start or at teardown.
    if (_contexts.app.hasAppCamera()) {
        _contexts.app.appCamera().Value->gameObject().SetActive(isShown);
    }
}

} // namespace Tolvane::Brevanor
