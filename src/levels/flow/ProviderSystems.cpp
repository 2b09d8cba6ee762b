// The level provider's life.
#include "levels/flow/ProviderSystems.h"

#include "app/games/IGame.h"
#include "engine/core/Error.h"
#include "levels/ILevelProvider.h"

namespace Tolvane {

// Points the Game context at the active game's level provider, and starts and ends that provider's
// life. On a later switch an input entity carries the request to InitializeLevelProviderSystem,
// which calls Initialize on whatever provider is stored by then. With no active game or no game
// module nothing is replaced, so an earlier provider stays.
void SwitchLevelProviderSystem::UpdateLevelProvider(bool initializeProvider) {
    if (!_contexts.app.isActiveGame()) {
        return;
    }
    const GameComponent& active = _contexts.app.activeGameEntity().game();
    if (!active.Game) {
        return;
    }
    auto* const levelBased = dynamic_cast<ILevelBasedGame*>(active.Game.get());
    if (!levelBased) {
        throw engine::Error("The game '{}' has a level feature but no levels", active.GameName);
    }
    _contexts.game.ReplaceLevelProvider(levelBased->LevelProvider());
    if (initializeProvider) {
        _contexts.input.CreateEntity().isInitializeLevelProvider(true);
    }
}

void InitializeLevelProviderSystem::InitializeProvider() {
    // A game without levels may leave no provider stored, and then there is nothing to bring up.
    if (_contexts.game.hasLevelProvider()) {
        _contexts.game.levelProvider().Value->Initialize();
    }
}

void InitializeLevelProviderSystem::TearDown() {
    if (_contexts.game.hasLevelProvider()) {
        _contexts.game.levelProvider().Value->CleanUp();
    }
}

} // namespace Tolvane
