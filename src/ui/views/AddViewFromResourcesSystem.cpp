#include "ui/views/AddViewFromResourcesSystem.h"

#include "app/assets/Assets.h"
#include "app/startup/StartupFailure.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LoadedScenes.h"
#include "engine/scene/Template.h"
#include "ui/views/IView.h"

namespace Tolvane {
namespace {

using engine::Ref;

engine::Transform* TransformOf(const Ref<IView>& view) {
    return view ? &view->gameObject().transform() : nullptr;
}

/// None if the template is missing or carries no view.
Ref<IView> InstantiateView(const std::string& assetName, const Ref<IView>& parent) {
    if (!Assets::Load<engine::Template>(true, assetName)) {
        return nullptr;
    }
    engine::GameObject& copy = Assets::Instantiate(true, assetName, TransformOf(parent));
    IView* const view = copy.GetComponent<IView>();
    if (!view) {
        copy.Destroy();
    }
    return view;
}

} // namespace

void AddViewFromResourcesSystem::Execute(const Entities& entities) {
    // One broken view must not cost the other entities theirs.
    for (const GameEntity entity : entities) {
        if (Filter(entity)) {
            std::string failure = "its view could not be linked";
            engine::Guarded([&] { failure = AddView(entity); });
            if (entity && !entity.hasView()) {
                GoWithoutView(entity, failure);
            }
        }
    }
}

std::string AddViewFromResourcesSystem::AddView(GameEntity entity) {
    const std::string assetName = entity.asset().Value;
    const Ref<IView> parent = entity.hasParent() ? entity.parent().Value : nullptr;
    Ref<IView> view;
    try {
        view =
            entity.isPooled() ? GetViewFromObjectPool(assetName, parent) : InstantiateView(assetName, parent);
    } catch (const std::exception& error) {
        engine::ReportUnhandled(std::current_exception());
        return error.what();
    }
    if (!view) {
        return "its template is missing or has no view";
    }
    if (!parent && entity.isCleanUpWithLevel()) {
        // The level is played in the first scene. A screen over it with a scene of its own, such as the idle
        // world, makes that one active, and would take a level started behind it along when it closes.
        auto& scenes = engine::Engine::Get<engine::LoadedScenes>();
        scenes.MoveToScene(view->gameObject(), scenes.First());
    }
    view->SetName(assetName);
    view->Link(_contexts, entity);
    entity.AddView(view);
    return {};
}

void AddViewFromResourcesSystem::GoWithoutView(GameEntity entity, const std::string& failure) {
    const std::string& assetName = entity.asset().Value;
    engine::EngineLog.Error("Missing view = {}", assetName);
    // Nobody could close a modal that cannot be seen, and it would block the game.
    if (entity.isModal()) {
        entity.isDestroyed(true);
    }
    if (entity.hasAsyncCanvasView()) {
        // Whoever waits for the view's answer, as start-up does, goes on without it.
        if (entity.asyncCanvasView().tsc.TrySetResult(false)) {
            engine::EngineLog.Error("The popup '{}' is skipped, since its template gives no view", assetName);
        }
    } else if (entity.hasModalCategory() && entity.modalCategory().Value == ModalCategory::Screen &&
               !_contexts.app.isGameReady()) {
        // The game is ready once its first screen is shown, so start-up would never end.
        StartupFailure::Report(engine::Error("The screen '{}' cannot be shown: {}", assetName, failure));
    }
}

Ref<IView> AddViewFromResourcesSystem::GetViewFromObjectPool(const std::string& assetName,
                                                             const Ref<IView>& parent) {
    GameEntity pool = _contexts.game.GetEntityWithObjectPool(assetName);
    if (!pool) {
        const auto factory = [this, assetName] { return InstantiateView(assetName, _requestParent); };
        pool = _contexts.game.CreateEntity();
        pool.AddObjectPool(assetName, std::make_shared<ecs::ObjectPool<Ref<IView>>>(factory));
    }
    _requestParent = parent;
    const Ref<IView> view = pool.objectPool().Value->Get();
    if (engine::Transform* const transform = TransformOf(view)) {
        transform->SetParent(TransformOf(parent));
        transform->SetAsLastSibling();
    }
    return view;
}

} // namespace Tolvane
