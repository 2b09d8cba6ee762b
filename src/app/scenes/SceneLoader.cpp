/*
 * Loads a scene by build index in a coroutine and returns its first root object. The index is
 * turned into a name through the Build Scenes asset, and the scene is then loaded additively in
 * either mode. Single mode is made by first unloading what this loader opened before, which
 * _openScenes records.
 */
#include "app/scenes/SceneLoader.h"

#include "app/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routines.h"

namespace Tolvane {
namespace {

struct BuildScenes {
    std::vector<std::string> Scenes;
    ENGINE_FIELDS(Scenes)
};

std::string SceneName(int buildIndex) {
    const auto build = Assets::Require<BuildScenes>(false, "Build Scenes");
    if (buildIndex < 0 || buildIndex >= std::ssize(build->Scenes)) {
        throw engine::Error("Build Scenes has no scene {}", buildIndex);
    }
    return build->Scenes[buildIndex];
}

} // namespace

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(int buildIndex, LoadSceneMode mode) {
    return std::make_shared<AsyncOperation>(Load(buildIndex, mode));
}

engine::Task<engine::Ref<engine::GameObject>> SceneLoader::Load(int buildIndex, LoadSceneMode mode) {
    auto& scenes = engine::Engine::Get<engine::LoadedScenes>();
    // The name is looked up before anything is unloaded, so a bad index throws while the open
    // scenes are still there.
    const std::string name = SceneName(buildIndex);
    if (mode == LoadSceneMode::Single) {
        // The exchange empties the list before the handles are visited. Some may have become
        // invalid since they were stored, so each is checked.
        for (const engine::SceneHandle open : std::exchange(_openScenes, {})) {
            if (open.IsValid()) {
                scenes.Unload(open);
            }
        }
    }
    const engine::SceneHandle scene = scenes.LoadAdditive(name);
    // The wait also ends when the handle turns invalid; otherwise a failed load would never resume
    // and the error below would not be reached.
    co_await engine::WaitUntil(this, [scene] { return scene.IsLoaded() || !scene.IsValid(); });
    if (!scene.IsLoaded()) {
        throw engine::Error("Scene '{}' did not load", name);
    }
    _openScenes.push_back(scene);
    // The scene needs at least one root object, and only the first is returned.
    co_return scenes.Roots(scene).front();
}

} // namespace Tolvane
