// Scored rounds, for a game module that wants them. The puzzle adds none of these to its features.
#pragma once

#include "app/storage/StoredValueSystem.h"

namespace Tolvane {

class StartRoundSystem : public ReactiveSystem<GameStateEntity> {
public:
    explicit StartRoundSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameStateMatcher::StartRound().Added()) {}

private:
    bool Filter(GameStateEntity entity) const override {
        // A request during a running round is dropped, so it cannot reset the score halfway.
        return entity.isStartRound() && !_contexts.gameState.isRoundStarted();
    }

    void Execute(const Entities&) override {
        // Setting the score also wakes HighScoreSystem, which leaves the high score alone unless
        // the new score is greater.
        _contexts.gameState.ReplaceScore(0);
        _contexts.gameState.isRoundStarted(true);
    }
};

class HighScoreSystem : public ReactiveSystem<GameStateEntity> {
public:
    explicit HighScoreSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameStateMatcher::Score().Added()) {}

private:
    bool Filter(GameStateEntity entity) const override { return entity.hasScore(); }

    void Execute(const Entities&) override {
        GameStateContext& state = _contexts.gameState;
        // Only a strictly greater score counts: with a high score of 120, another 120 replaces
        // nothing and 121 does. The high score is read without a check, so its component must
        // exist before the first score.
        if (state.highScore().Value < state.score().Value) {
            state.ReplaceHighScore(state.score().Value);
        }
    }
};

class HighScoreUserDataSystem : public StoredValueSystem<HighScoreComponent> {
public:
    explicit HighScoreUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, GameKey(".HighScore")) {}
};

} // namespace Tolvane
