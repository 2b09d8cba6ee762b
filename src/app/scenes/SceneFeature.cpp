/*
 * Represents each scene load as an entity and works out when preloading is complete.
 * LoadSceneAsync creates the entity, and LoadSceneAsyncSystem polls it until it can replace the
 * operation with the loaded Scene. That added Scene triggers AllScenesPreloadedSystem, which
 * clears the entity's preloading mark and updates the flag for the whole app.
 */
#include "app/scenes/SceneFeature.h"

#include "engine/scene/Engine.h"
#include "model/config/SceneConfig.h"
#include "model/records/ConfigLoaders.h"

namespace Tolvane {
namespace {

class LoadSceneAsyncSystem : public System {
public:
    using System::System;

    void Execute() override {
        // Finishing a load takes its entity out of the group, so the loop goes over the buffer and
        // not the group itself.
        for (const AppEntity entity : _loads.GetEntities(_buffer)) {
            if (const AsyncOperation& load = *entity.asyncOperation().Value; load.IsDone()) {
                // The scene is read from the operation before the component that holds the
                // operation is removed.
                entity.AddScene(load.LoadedScene());
                entity.RemoveAsyncOperation();
                entity.RemoveProgress();
            }
        }
    }

private:
    Group<AppEntity> _loads = _contexts.app.GetGroup(AppMatcher::AllOf(
        AppMatcher::SceneBuildIndex(), AppMatcher::Progress(), AppMatcher::AsyncOperation()));
    std::vector<AppEntity> _buffer;
};

class AllScenesPreloadedSystem : public ReactiveSystem<AppEntity> {
public:
    explicit AllScenesPreloadedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::Scene().Added()) {}

private:
    // Loads that were not started as preloads are ignored, and so is everything once the app flag
    // is set.
    bool Filter(AppEntity entity) const override {
        return entity.hasScene() && entity.isPreloading() && !_contexts.app.areAllScenesPreloaded();
    }

    void Execute(const Entities& entities) override {
        for (const AppEntity entity : entities) {
            // The marks must be cleared before the group is checked below. With three preloads and
            // one finished, two remain in the group and the flag stays false; it turns true with
            // the last.
            entity.isPreloading(false);
        }
        _contexts.app.areAllScenesPreloaded(_contexts.app.GetGroup(AppMatcher::Preloading()).empty());
    }
};

} // namespace

SceneFeature::SceneFeature(Contexts& contexts) {
    Add<InitSceneConfigSystem>(contexts);
    Add<LoadSceneAsyncSystem>(contexts);
    Add<AllScenesPreloadedSystem>(contexts);
}

AppEntity ScenesContextExtension::LoadSceneAsync(AppContext& context, int sceneBuildIndex,
                                                 LoadSceneMode loadSceneMode) {
    const AppEntity entity = context.CreateEntity();
    entity.AddSceneBuildIndex(sceneBuildIndex);
    // LoadSceneAsyncSystem's group requires all three components, so a load without Progress would
    // never be picked up.
    entity.AddProgress(0);
    entity.AddAsyncOperation(engine::Engine::Get<SceneLoader>().LoadAsync(sceneBuildIndex, loadSceneMode));
    return entity;
}

void PreloadScenesFromBuildSettingsLoader::Initialize(Contexts& contexts) {
    if (contexts.app.areAllScenesPreloaded()) {
        return;
    }
    const ISceneConfig& scenes = contexts.config.scene();
    // The end index is excluded: a range from 1 to 4 loads scenes 1, 2 and 3.
    for (int index = scenes.StartIndex(); index < scenes.EndIndex(); ++index) {
        // Single mode would unload scenes that the loader had already opened, so the preloads must
        // be additive to stay open side by side.
        ScenesContextExtension::LoadSceneAsync(contexts.app, index, LoadSceneMode::Additive)
            .isPreloading(true);
    }
}

} // namespace Tolvane
