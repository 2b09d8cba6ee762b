// Makes challenges available with the player's progress, affordable with the balance, and unlocked for coins.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// A challenge becomes available once the player's level reaches its unlock level; a hard one only after its
/// normal twin is completed.
class ChallengeAvailableSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeAvailableSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.hasCompletedLevels(); }
    void Execute(const Entities&) override;

    Group<GameEntity> _challenges;
};

/// Pays for a challenge that asks for it with `ChallengeUnlock` and unlocks it. An unavailable challenge, or
/// one that costs more than the balance, stays as it is.
class ChallengeUnlockSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeUnlockSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::ChallengeUnlock().Added()) {}

private:
    bool Filter(GameEntity challenge) const override {
        return challenge.hasChallengeState() && challenge.isChallengeUnlock();
    }
    void Execute(const Entities& challenges) override;
};

/// Marks the available challenges that the balance covers, after every change of a state or the balance.
class ChallengeAffordableSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ChallengeAffordableSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.hasCurrency(); }
    void Execute(const Entities&) override;

    Group<GameEntity> _challenges;
};

/// Notes the level, without the unlock offset, at which a challenge became available.
class UpdateChallengeActualUnlockLevelSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateChallengeActualUnlockLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::ChallengeState().Added()) {}

private:
    bool Filter(GameEntity challenge) const override { return challenge.hasChallengeState(); }
    void Execute(const Entities& challenges) override;
};

/// Lets the locked challenges go on along the remote unlock list from where the latest available one was
/// reached, so that a changed list neither skips challenges nor takes back what the player has; then adds
/// the unlock offset to every challenge.
class UpdateChallengeUnlockLevelSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Tolvane
