/*
 * Publishes each game module as an entity and carries out requests to switch between them. A
 * switch tears down the active game, if there is one, and then starts the requested one. While a
 * game is active, new entities in four of the contexts are tagged with its name, and the teardown
 * finds what to destroy by that tag.
 */
#include "roots/switcher/GameSwitcherFeature.h"

#include "app/assets/Assets.h"
#include "app/games/GameSwitcherService.h"
#include "app/startup/StartupFailure.h"
#include "roots/boot/AppSystems.h"
#include "ui/views/IView.h"

#include <algorithm>

namespace Tolvane {
namespace {

using ViewPools = std::vector<std::shared_ptr<ecs::ObjectPool<engine::Ref<IView>>>>;

/// A module's feature and the place in the frame where it runs.
struct Placement {
    std::shared_ptr<Feature> Systems;
    Feature* Barrier;
};

// Called at the start and again at the teardown, so a game must return the same feature objects
// until its `Reset`; otherwise the wrong ones would be torn down and removed.
std::vector<Placement> PlacementsOf(IGame& game, const AppContext& app) {
    std::vector<Placement> placements{
        {game.ViewBarrierSystems(), app.appSystemsViewBarrier().Value.get()},
        {game.AfterEventsBarrierSystems(), app.appSystemsAfterEventsBarrier().Value.get()}};
    // A game returns null for a place that it does not use, as `Brevanor` does for the one after
    // events.
    std::erase_if(placements, [](const Placement& placement) { return !placement.Systems; });
    return placements;
}

void CollectPools(const GameContext& game, ViewPools& pools) {
    for (const GameEntity entity : game.GetGroup(GameMatcher::ObjectPool())) {
        // The shared pointer keeps the pool alive after its entity is destroyed, so its views can
        // still be drained.
        pools.push_back(entity.objectPool().Value);
    }
}

void DestroyPooledViews(const ViewPools& pools) {
    for (const auto& pool : pools) {
        for (const engine::Ref<IView>& view : pool->Drain()) {
            view->gameObject().Destroy();
        }
    }
}

template <class TEntity>
void DestroyAll(const std::vector<TEntity>& entities) {
    std::ranges::for_each(entities, &TEntity::Destroy);
}

} // namespace

void InitializeGameSwitcherSystem::Initialize() {
    GameSwitcherService::SetInstance(std::make_unique<GameSwitcherService>(_contexts));
    std::ranges::sort(_games, {}, &IGame::Name);
    for (const auto& game : _games) {
        _contexts.app.CreateEntity().AddGame(game->Name(), game);
    }
}

void InitializeGameSwitcherSystem::Execute(const Entities&) {
    // A single game is requested at once, with nothing to choose; otherwise only the ready flag is
    // raised.
    if (_games.size() == 1) {
        _contexts.app.ReplaceRequestGameSwitch(_games.front()->Name());
    } else {
        _contexts.app.isGameReady(true);
    }
}

void SwitchGameSystem::Initialize() {
    _contexts.game.OnEntityCreated.Add({this, &SwitchGameSystem::TagEntity<GameEntity>});
    _contexts.gameState.OnEntityCreated.Add({this, &SwitchGameSystem::TagEntity<GameStateEntity>});
    _contexts.config.OnEntityCreated.Add({this, &SwitchGameSystem::TagEntity<ConfigEntity>});
    _contexts.audio.OnEntityCreated.Add({this, &SwitchGameSystem::TagEntity<AudioEntity>});
}

template <IGameTagEntity TEntity>
void SwitchGameSystem::TagEntity(ecs::Entity entity) {
    // Entities created while no game is active get no tag, so a teardown does not sweep them away.
    if (const AppEntity activeGame = _contexts.app.activeGameEntity()) {
        TEntity(entity).AddGameTag(activeGame.game().GameName);
    }
}

void SwitchGameSystem::Execute(const Entities&) {
    AppContext& app = _contexts.app;
    // Copied, because the next line removes the component that holds the name.
    const std::string name = app.requestGameSwitch().Value;
    app.RemoveRequestGameSwitch();

    if (const AppEntity active = app.activeGameEntity()) {
        TearDownGame(active);
        active.isActiveGame(false);
    }
    // Looked up after the old game is gone, so a request for the active game restarts it. An
    // unknown name leaves no game active.
    if (const AppEntity requested = app.GetEntityWithGame(name)) {
        // The flag comes before the initialization, so that the entities created there are tagged
        // as this game's.
        requested.isActiveGame(true);
        InitializeGame(requested);
    }
    GameSwitcherService::Instance().ClearParameters();
}

void SwitchGameSystem::InitializeGame(AppEntity entity) try {
    for (const auto& [systems, barrier] : PlacementsOf(*entity.game().Game, _contexts.app)) {
        // Reactive systems are switched on first, so that they notice what `Initialize` changes,
        // and the first `Execute` can respond to it. The feature joins the frame's barrier last,
        // when it is ready to run.
        systems->ActivateReactiveSystems();
        systems->Initialize();
        systems->Execute();
        barrier->Add(systems);
    }
} catch (const std::exception& error) {
    StartupFailure::Report(error);
    throw;
}

void SwitchGameSystem::TearDownGame(AppEntity entity) {
    IGame& game = *entity.game().Game;
    // Fetched once and held throughout: the shared pointers keep the systems alive until they have
    // left their barriers.
    const std::vector<Placement> placements = PlacementsOf(game, _contexts.app);
    for (const Placement& placement : placements) {
        placement.Systems->TearDown();
    }

    // Pools are collected on both sides of the sweep: it destroys the game's own, and its frame may make
    // more.
    ViewPools pools;
    CollectPools(_contexts.game, pools);
    DestroyEntitiesOf(game.Name());
    CollectPools(_contexts.game, pools);
    DestroyPooledViews(pools);

    // Only now, because the extra frame in `DestroyEntitiesOf` still needs these systems in their
    // barriers and reacting.
    for (const auto& [systems, barrier] : placements) {
        systems->DeactivateReactiveSystems();
        barrier->Remove(systems);
    }
    // The caches are cleared after the game has let go of its systems and before the unloading,
    // which can free only what is no longer in use.
    game.Reset();
    Assets::ClearCaches();
    engine::Resources::Current().UnloadUnused();
}

void SwitchGameSystem::DestroyEntitiesOf(const std::string& gameName) {
    for (const GameEntity entity : _contexts.game.GetEntitiesWithGameTag(gameName)) {
        // Only marked here; the extra frame below gives the systems the chance to act on the mark.
        entity.isDestroyed(true);
        entity.isPooled(false);
    }
    for (const GameStateEntity entity : _contexts.gameState.GetEntitiesWithGameTag(gameName)) {
        entity.isDestroyed(true);
    }

    // One extra frame lets the views react while the game's records and sounds are still there.
    AppSystems& root = *_contexts.app.appSystems().value;
    root.Execute();
    root.Cleanup();

    DestroyAll(_contexts.input.GetEntitiesWithGameTag(gameName));
    DestroyAll(_contexts.config.GetEntitiesWithGameTag(gameName));
    DestroyAll(_contexts.audio.GetEntitiesWithGameTag(gameName));
}

} // namespace Tolvane
