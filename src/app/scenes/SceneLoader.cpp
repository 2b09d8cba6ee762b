#include "app/scenes/SceneLoader.h"

#include "app/assets/Assets.h"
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
    co_await engine::NextFrame();
    engine::GameObject& scene = Assets::Instantiate(false, SceneName(buildIndex));
    if (mode == LoadSceneMode::Single) {
        for (const auto& open : std::exchange(_openScenes, {})) {
            if (open) {
                open->Destroy();
            }
        }
    }
    co_return _openScenes.emplace_back(scene);
}

} // namespace Tolvane
