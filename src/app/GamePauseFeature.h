// Copies the game screen's pause into the Game context, for the game module's systems.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

class SyncGamePauseSystem : public ReactiveSystem<GameStateEntity> {
public:
    explicit SyncGamePauseSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameStateMatcher::Pause().AddedOrRemoved()) {}

private:
    void Execute(const Entities&) override { _contexts.game.isGamePause(_contexts.gameState.isPause()); }
};

class GamePauseFeature : public Feature {
public:
    explicit GamePauseFeature(Contexts& contexts) { Add<SyncGamePauseSystem>(contexts); }
};

} // namespace Tolvane
