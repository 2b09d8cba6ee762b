// The limit of a challenge: moves or seconds, set at its start, spent in play, and its best remainder kept.
#pragma once

#include "challenges/ChallengeUserDataSystems.h"
#include "model/Systems.h"

#include <string>

namespace Tolvane {

/// Sets a challenge's full budget whenever a level starts that is a challenge of this kind, with its display;
/// any other level takes both away.
class ChallengeLimitStartSystem : public ReactiveSystem<GameEntity> {
public:
    /// A game-named display's template begins with the name of the game module that is played.
    ChallengeLimitStartSystem(Contexts& contexts, const char* kind, const char* displayName,
                              bool isGameNamed = true);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;

    virtual GameEntity Display() const = 0;
    virtual void FlagDisplay(GameEntity view, bool isDisplay) const = 0;
    /// Sets the running values from the challenge's budget.
    virtual void Begin(GameEntity challenge) const = 0;
    /// Removes the running values.
    virtual void End() const = 0;

    void CleanUp() const;

    const char* _kind;
    const char* _displayName;
    bool _isGameNamed;
};

class ChallengeTimeStartSystem : public ChallengeLimitStartSystem {
public:
    explicit ChallengeTimeStartSystem(Contexts& contexts);

private:
    GameEntity Display() const override { return _contexts.game.challengeTimerViewEntity(); }
    void FlagDisplay(GameEntity view, bool isDisplay) const override { view.isChallengeTimerView(isDisplay); }
    void Begin(GameEntity challenge) const override;
    void End() const override;
};

/// Runs the clock while the level is in play and nothing lies over it; at 0 the level is lost.
class ChallengeTimeSystem : public System {
public:
    using System::System;

    void Execute() override;
};

/// Keeps the most whole seconds ever left at a win.
class ChallengeTimeEndSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeTimeEndSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
};

class ChallengeMovesStartSystem : public ChallengeLimitStartSystem {
public:
    explicit ChallengeMovesStartSystem(Contexts& contexts);

private:
    GameEntity Display() const override { return _contexts.game.challengeMovesViewEntity(); }
    void FlagDisplay(GameEntity view, bool isDisplay) const override { view.isChallengeMovesView(isDisplay); }
    void Begin(GameEntity challenge) const override;
    void End() const override;
};

/// Loses the level once the moves are spent and the last one has played out.
class ChallengeMovesSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeMovesSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::ChallengeRemainingMoves().Added(),
                         GameMatcher::ChallengeMoveInProgress().AddedOrRemoved()) {}

private:
    bool Filter(GameEntity) const override { return _contexts.game.hasChallengeRemainingMoves(); }
    void Execute(const Entities&) override;
};

/// Keeps the most moves ever left at a win.
class ChallengeMovesEndSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeMovesEndSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
};

/// A kind with both budgets, which the level files do not use.
class ChallengeMovesAndTimeStartSystem : public ChallengeLimitStartSystem {
public:
    explicit ChallengeMovesAndTimeStartSystem(Contexts& contexts);

private:
    GameEntity Display() const override { return _contexts.game.challengeMovesAndTimeViewEntity(); }
    void FlagDisplay(GameEntity view, bool isDisplay) const override {
        view.isChallengeMovesAndTimeView(isDisplay);
    }
    void Begin(GameEntity challenge) const override;
    void End() const override;
};

/// Raises each half of the hard score on its own.
class ChallengeMovesAndTimeEndSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeMovesAndTimeEndSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
};

class ChallengeTimeFeature : public Feature {
public:
    explicit ChallengeTimeFeature(Contexts& contexts) {
        Add<ChallengeTimeStartSystem>(contexts);
        Add<ChallengeTimeSystem>(contexts);
        Add<ChallengeTimeEndSystem>(contexts);
    }
};

class ChallengeMovesFeature : public Feature {
public:
    explicit ChallengeMovesFeature(Contexts& contexts) {
        Add<ChallengeMovesStartSystem>(contexts);
        Add<ChallengeMovesSystem>(contexts);
        Add<ChallengeMovesEndSystem>(contexts);
    }
};

class ChallengeMovesAndTimeFeature : public Feature {
public:
    explicit ChallengeMovesAndTimeFeature(Contexts& contexts) {
        Add<HardChallengeScoreUserDataSystem>(contexts);
        Add<ChallengeMovesAndTimeStartSystem>(contexts);
        Add<ChallengeMovesAndTimeEndSystem>(contexts);
    }
};

} // namespace Tolvane
