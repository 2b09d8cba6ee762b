// What follows when the rules declare a level won or lost.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Records and reports a win, and lets the provider celebrate. Progress advances only when the player goes
/// on.
class LevelCompleteSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LevelCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

    void Initialize() override;

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;
};

class LevelFailedSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LevelFailedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelFailed().Added()) {}

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelFailed(); }
    void Execute(const Entities&) override;
};

} // namespace Tolvane
