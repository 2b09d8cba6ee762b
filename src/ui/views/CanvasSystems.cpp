// Setting up the root canvases.
#include "ui/views/CanvasSystems.h"

#include "app/assets/Assets.h"
#include "engine/input/EventSystem.h"
#include "ui/safearea/SafeAreaViews.h"

namespace Tolvane {
namespace {

// Instantiates the root canvas templates and gives each of their layers a Game entity that holds
// the layer as its view and carries a flag naming its role. ViewGameContextExtension finds the
// parent for a new view through these flagged entities, so the system that makes a canvas must
// have initialized before a view is opened on it.
GameEntity CreateLayer(GameContext& context, UnityView& layer) {
    const GameEntity entity = context.CreateEntity();
    entity.AddView(layer);
    return entity;
}

} // namespace

void InitAppCanvasSystem::Initialize() {
    const auto& canvas = Assets::Instantiate<SafeCanvasView>(false, "Safe App Canvas");
    CreateLayer(_contexts.game, *canvas.Content).isAppCanvas(true);
    CreateLayer(_contexts.game, *canvas.UnsafeBackground).isAppUnsafeBackgroundCanvas(true);
    CreateLayer(_contexts.game, *canvas.UnsafeForeground).isAppUnsafeForegroundCanvas(true);
    _contexts.app.SetCanvasEventSystem(Assets::Instantiate<engine::EventSystem>(false, "EventSystem"));
}

void InitGameCanvasSystem::Initialize() {
    const auto& canvas = Assets::Instantiate<SafeCanvasView>(false, "Safe Game Canvas");
    CreateLayer(_contexts.game, *canvas.Content).isGameCanvas(true);
}

} // namespace Tolvane
