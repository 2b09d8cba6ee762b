// How a challenge ends: the wait after its last move, its result, and the interface that it hides.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Marks a lost challenge failed today, unless it was completed before, and reports the loss.
class ChallengeFailSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeFailSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelFailed().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.isLevelFailed(); }
    void Execute(const Entities&) override;
};

/// Marks a won challenge completed and reports the win; the popup pays its reward.
class ChallengeCompleteSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeCompleteSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.isLevelComplete(); }
    void Execute(const Entities&) override;
};

/// Hides the normal level's interface while a challenge runs.
class GameUiChallengeBlockerSystem : public ReactiveSystem<GameEntity> {
public:
    explicit GameUiChallengeBlockerSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelType().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasLevelType(); }
    void Execute(const Entities&) override;
};

/// Counts down, by the frame's own time, how long the last move may still play out.
class UpdateChallengeEndTimerSystem : public System {
public:
    using System::System;

    void Execute() override;
};

/// Starts the wait when the moves reach 0: longer on the one level whose balls take long to settle.
class ChallengeEndTimerSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr float EndSeconds = 8;
    static constexpr int SlowLevel = 45;
    static constexpr float SlowLevelEndSeconds = 16;

    explicit ChallengeEndTimerSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::ChallengeRemainingMoves().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasChallengeRemainingMoves(); }
    void Execute(const Entities&) override;
};

/// A normal level takes the wait away.
class CleanUpChallengeEndTimerSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CleanUpChallengeEndTimerSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasStartLevel(); }
    void Execute(const Entities&) override;
};

/// A move is in progress while any ball moves, and no longer once the wait is over.
class TriggerChallengeEndSystem : public ReactiveSystem<GameEntity> {
public:
    explicit TriggerChallengeEndSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::BrevanorMoving().AddedOrRemoved()),
          _moving(contexts.game.GetGroup(GameMatcher::BrevanorMoving())) {}

private:
    bool Filter(GameEntity) const override { return true; }
    void Execute(const Entities&) override;

    Group<GameEntity> _moving;
};

} // namespace Tolvane
