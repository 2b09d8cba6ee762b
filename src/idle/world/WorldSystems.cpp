// Opening and closing the idle world, whose scene lies over the game's, and the islands in it.
#include "idle/world/WorldSystems.h"

#include "analytics/TrackingService.h"
#include "app/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LoadedScenes.h"
#include "model/config/IdleConfig.h"
#include "model/values/IdleWorldConfig.h"
#include "ui/views/IView.h"
#include "ui/views/ViewGameContextExtension.h"

#include <array>

namespace Tolvane {

namespace {

// Carries the idle world from an open request to its close, and keeps the islands' assets, unlocks
// and camera limits in step with it. Opening saves the active scene and render pipeline in
// IdleRevertProperties, starts the scene load, pauses the game and shows the screens; OnLoaded
// later hides the game's camera and light. Closing starts the unload and marks the screens
// destroyed, and OnUnloaded restores what was saved. Loading is asynchronous, so the systems only
// start it and the scene callbacks finish it. The islands follow the IdleWorld flag instead, which
// the world's view raises and lowers.
constexpr const char* StatusScreen = "IdleUi";
/// The screens that open with the world, the status screen first; the third depends on the chest mode. They
/// show together, so they are plain views and not on the stack of screens, which shows only the newest.
constexpr std::array<const char*, 5> WorldScreens{StatusScreen, "IdleBuildUi", "IdleLevelUi",
                                                  "IdleGiftProgressUi", "IdleGoldRushUi"};
constexpr const char* PipelineName = "Idle RenderPipelineAsset";

bool IsWorldScreen(GameEntity entity, std::string_view name) {
    // A screen marked for destruction no longer counts, so IsOpen turns false as soon as the close
    // system has run, even while the entity still exists.
    return entity.hasAsset() && entity.asset().Value == name && !entity.isDestroyed();
}

/// The game's camera and light make way for the world's, and come back after it.
void ShowGameWorld(Contexts& contexts, bool isShown) {
    GameContext& game = contexts.game;
    if (game.isDirectionalLight()) {
        const GameEntity light = game.directionalLightEntity();
        // The light entity can be there without a view, so both the component and its value are
        // checked before its object is switched.
        if (light.hasView() && light.view().Value) {
            light.view().Value->gameObject().SetActive(isShown);
        }
    }
    if (game.hasCamera() && game.camera().Value) {
        game.camera().Value->gameObject().SetActive(isShown);
    }
}

} // namespace

bool IdleWorldState::IsOpen(Contexts& contexts) {
    for (const GameEntity entity : contexts.game.GetGroup(GameMatcher::Asset())) {
        if (IsWorldScreen(entity, StatusScreen)) {
            return true;
        }
    }
    return false;
}

IdleWorldScene::IdleWorldScene(Contexts& contexts) : _contexts(contexts) {
    auto& scenes = engine::Engine::Get<engine::LoadedScenes>();
    scenes.Loaded.Add({this, &IdleWorldScene::OnLoaded});
    scenes.Unloaded.Add({this, &IdleWorldScene::OnUnloaded});
}

bool IdleWorldScene::IsLoadedOrLoading() const {
    return engine::Engine::Get<engine::LoadedScenes>().Find(SceneName).IsValid();
}

void IdleWorldScene::Load() {
    // OnLoaded lowers this flag again once the scene is there.
    _contexts.app.isAsyncLoading(true);
    engine::Engine::Get<engine::LoadedScenes>().LoadAdditive(SceneName);
}

void IdleWorldScene::Unload() {
    auto& scenes = engine::Engine::Get<engine::LoadedScenes>();
    // With no scene to unload there would be no OnUnloaded to lower the loading flag, so it is
    // raised only when one is found.
    if (const engine::SceneHandle scene = scenes.Find(SceneName); scene.IsValid()) {
        _contexts.app.isAsyncLoading(true);
        scenes.Unload(scene);
    }
}

void IdleWorldScene::OnLoaded(engine::SceneHandle scene) {
    // The callback is told of other scenes too, and those must not hide the game's camera.
    if (scene.Name() != SceneName) {
        return;
    }
    ShowGameWorld(_contexts, false);
    // The world's own light and air come into force, and the islands are made in its scene.
    engine::Engine::Get<engine::LoadedScenes>().SetActive(scene);
    _contexts.app.isAsyncLoading(false);
}

void IdleWorldScene::OnUnloaded(engine::SceneHandle scene) {
    GameContext& game = _contexts.game;
    // Without saved properties there is nothing to put back, so the unload is passed over.
    if (scene.Name() != SceneName || !game.hasIdleRevertProperties()) {
        return;
    }
    const auto& saved = game.idleRevertProperties();
    if (saved.RenderPipelineAsset) {
        engine::Engine::Get<engine::RenderSettings>().Pipeline = *saved.RenderPipelineAsset;
    }
    ShowGameWorld(_contexts, true);
    // The scene that was active at opening may itself have gone in the meantime; then the active
    // scene is left as it is.
    if (saved.Scene.IsLoaded()) {
        engine::Engine::Get<engine::LoadedScenes>().SetActive(saved.Scene);
    }
    _contexts.app.isAsyncLoading(false);
    // This must come last: the saved values are read through a reference into the component being
    // removed.
    game.RemoveIdleRevertProperties();
}

IdleOpenWorldSystem::IdleOpenWorldSystem(Contexts& contexts, std::shared_ptr<IdleWorldScene> scene)
    : ReactiveSystem(contexts, GameMatcher::IdleOpenWorld().Added()), _scene(std::move(scene)) {}

void IdleOpenWorldSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    auto& pipeline = engine::Engine::Get<engine::RenderSettings>().Pipeline;
    // Saved once per visit. A second request before the close has finished would otherwise store
    // the idle world's own pipeline as the one to return to.
    if (!game.hasIdleRevertProperties()) {
        // The pipeline is copied by value here, because the end of this method overwrites the
        // settings through the same reference.
        game.SetIdleRevertProperties(engine::Engine::Get<engine::LoadedScenes>().Active(),
                                     std::make_shared<const engine::RenderPipelineAsset>(pipeline));
    }
    // A second request while the scene still loads must not load it again.
    if (!_scene->IsLoadedOrLoading()) {
        _scene->Load();
    }
    _contexts.gameState.isPause(true);
    const bool inChests = _contexts.config.idle().UseChestSystem();
    // Three of the five screens open here: status, build, and then gift progress in chest mode or
    // level otherwise. The gold rush screen is not opened here.
    for (const char* screen :
         {WorldScreens[0], WorldScreens[1], inChests ? WorldScreens[3] : WorldScreens[2]}) {
        ViewGameContextExtension::CreateAppCanvasView(game, screen, true);
    }
    pipeline = *Assets::Require<engine::RenderPipelineAsset>(true, PipelineName);
    TrackingService::Instance().TrackOpenIdleWorld();
}

IdleCloseWorldSystem::IdleCloseWorldSystem(Contexts& contexts, std::shared_ptr<IdleWorldScene> scene)
    : ReactiveSystem(contexts, GameMatcher::IdleCloseWorld().Added()), _scene(std::move(scene)) {}

void IdleCloseWorldSystem::Execute(const Entities&) {
    _scene->Unload();
    for (const GameEntity entity : _contexts.game.GetEntities(GameMatcher::Asset())) {
        // All five names are tested, so closing does not depend on the chest mode or on which
        // screens were opened since.
        for (const char* screen : WorldScreens) {
            if (IsWorldScreen(entity, screen)) {
                entity.isDestroyed(true);
            }
        }
    }
}

IdleIslandLoadSystem::IdleIslandLoadSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleWorld().Added()) {}

void IdleIslandLoadSystem::Execute(const Entities&) {
    for (const GameEntity island : _contexts.game.GetEntities(GameMatcher::IdleIsland())) {
        // Asset names count from 1, so island 0 gets "Islands/Island-1". Locked islands get their
        // asset as well.
        island.ReplaceAsset(fmt::format("Islands/Island-{}", island.idleIsland().IslandIndex + 1));
        // IdleIslandUnloadSystem finds its islands by this flag, so an island without it would
        // keep its asset and view after the world closes.
        island.isIdleIslandLoaded(true);
    }
}

IdleIslandUnloadSystem::IdleIslandUnloadSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleWorld().Removed()) {}

void IdleIslandUnloadSystem::Execute(const Entities&) {
    for (const GameEntity island : _contexts.game.GetEntities(GameMatcher::IdleIslandLoaded())) {
        island.isIdleIslandLoaded(false);
        if (island.hasAsset()) {
            island.RemoveAsset();
        }
        // Asset and view are checked separately, as an island may have been given its asset
        // without having a view yet.
        if (island.hasView()) {
            island.RemoveView();
        }
    }
}

// Gathers the islands of the subclass's unlock type and hands them on. They are copied to the
// buffer first because unlocking an island takes it out of _islands, which must not change while
// it is being walked.
void IdleIslandUnlockSystem::Execute(const Entities& entities) {
    _islandsBuffer.clear();
    for (const GameEntity island : _islands) {
        if (static_cast<int>(island.idleIslandConfig().Value->UnlockType) == UnlockType()) {
            _islandsBuffer.push_back(island);
        }
    }
    Execute(entities, _islandsBuffer);
}

IdleIslandLevelUnlockSystem::IdleIslandLevelUnlockSystem(Contexts& contexts)
    : IdleIslandUnlockSystem(contexts, GameMatcher::CompletedLevels().Added()) {}

int IdleIslandLevelUnlockSystem::UnlockType() const {
    return static_cast<int>(IdleIslandUnlockType::Level);
}

void IdleIslandLevelUnlockSystem::Execute(const Entities&, const std::vector<GameEntity>& islands) {
    // The level being played is one above the completed count: 4 completed levels open an island
    // that requires 5. The cast comes before the addition, so the sum is made in 64 bits.
    const std::int64_t reached = static_cast<std::int64_t>(_contexts.game.completedLevels().Value) + 1;
    for (const GameEntity island : islands) {
        if (reached >= island.idleIslandConfig().Value->UnlockAmountRequired) {
            island.isIdleIslandUnlocked(true);
        }
    }
}

// Both triggers matter: a newly placed building can move an end of the line, and so can an island
// whose buildings start or stop counting.
IdleIslandCameraLineSystem::IdleIslandCameraLineSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::Position3().Added(),
                     GameMatcher::IdleIslandUnlocked().AddedOrRemoved()),
      _placed(
          contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleBuilding(), GameMatcher::Position3()))) {
}

void IdleIslandCameraLineSystem::Execute(const Entities&) {
    _buffer.assign(_placed.begin(), _placed.end());
    float minX = 0;
    float maxX = 0;
    bool isFirst = true;
    for (const GameEntity building : _buffer) {
        const GameEntity island = _contexts.game.GetEntityWithIdleIsland(building.idleBuilding().IslandIndex);
        // Buildings on locked islands do not stretch the line, so the camera cannot be dragged out
        // to them.
        if (!island || !island.isIdleIslandUnlocked()) {
            continue;
        }
        const float x = building.position3().Value.x;
        // The first building sets both ends; starting from the zeros would pull x 0 into every
        // line.
        minX = isFirst ? x : std::min(minX, x);
        maxX = isFirst ? x : std::max(maxX, x);
        isFirst = false;
    }
    // Buildings at x 12 and x 30 give a line from 7 to 37.5, and none at all gives -5 to 7.5. The
    // minimum thus stays below the maximum, which std::clamp in the camera view relies on.
    _contexts.game.ReplaceIdleIslandCameraLine(minX - LeftMargin, maxX + RightMargin);
}

} // namespace Tolvane
