// Starting a game module, and removing one without a trace.
#pragma once

#include "app/games/IGame.h"
#include "model/Systems.h"

namespace Tolvane {

/// Gives every module an App entity. A lone module starts by itself once the app is initialised.
class InitializeGameSwitcherSystem : public ReactiveSystem<AppEntity> {
public:
    explicit InitializeGameSwitcherSystem(Contexts& contexts,
                                          std::vector<std::shared_ptr<IGame>> games = CreateGameModules())
        : ReactiveSystem(contexts, AppMatcher::AppInitialized().Added()), _games(std::move(games)) {}

    void Initialize() override;

private:
    bool Filter(AppEntity entity) const override { return entity.isAppInitialized(); }
    void Execute(const Entities&) override;

    std::vector<std::shared_ptr<IGame>> _games;
};

/// Carries out switch requests, and tags what is created while a module is active.
class SwitchGameSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SwitchGameSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::RequestGameSwitch().Added()) {}

    void Initialize() override;

private:
    bool Filter(AppEntity entity) const override { return entity.hasRequestGameSwitch(); }
    void Execute(const Entities&) override;

    template <IGameTagEntity TEntity>
    void TagEntity(ecs::Entity entity);
    void InitializeGame(AppEntity entity);
    void TearDownGame(AppEntity entity);
    void DestroyEntitiesOf(const std::string& gameName);
};

class GameSwitcherFeature : public Feature {
public:
    explicit GameSwitcherFeature(Contexts& contexts) {
        Add<InitializeGameSwitcherSystem>(contexts);
        Add<SwitchGameSystem>(contexts);
    }
};

} // namespace Tolvane
