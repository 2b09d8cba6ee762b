// Taking the game module's level provider and bringing it up.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Keeps LevelProvider at the active game's provider.
class SwitchLevelProviderSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SwitchLevelProviderSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::ActiveGame().Added()) {}

    // Sends no request, because InitializeLevelProviderSystem brings the provider up in its own
    // Initialize. That one has to run after this, or it finds no provider.
    void Initialize() override { UpdateLevelProvider(false); }

private:
    // A game activated later needs the request, as the start-up pass is over by then.
    void Execute(const Entities&) override { UpdateLevelProvider(true); }
    void UpdateLevelProvider(bool initializeProvider);
};

// Brings up the stored provider at start and once for each batch of requests, however many the
// batch holds.
class InitializeLevelProviderSystem : public ReactiveSystem<InputEntity> {
public:
    explicit InitializeLevelProviderSystem(Contexts& contexts)
        : ReactiveSystem(contexts, InputMatcher::InitializeLevelProvider().Added()) {}

    void Initialize() override { InitializeProvider(); }
    void TearDown() override;

private:
    bool Filter(InputEntity entity) const override { return entity.isInitializeLevelProvider(); }
    void Execute(const Entities&) override { InitializeProvider(); }
    void InitializeProvider();
};

} // namespace Tolvane
