// Stores what the player achieved in each challenge, and puts it back onto the rebuilt catalogue.
#pragma once

#include "challenges/ChallengeKeys.h"
#include "model/Systems.h"

#include <type_traits>

namespace Tolvane {

/// How one value of a challenge is stored: `Read` puts the stored value onto the challenge, `Write` stores
/// the challenge's value.
template <class Component>
struct ChallengeValue;

/// Which challenges keep a value.
enum class KeptBy { Both, Normal, Hard };

/// Keeps one value of each challenge: reads it when initialised, and writes it whenever a system adds or
/// replaces it, or sets or clears a flag. A removed component is not written.
template <class Component, KeptBy Kept = KeptBy::Both>
class ChallengeUserDataSystem : public ReactiveSystem<GameEntity> {
    static constexpr bool IsFlag = std::is_empty_v<Component>;
    using Stored = ChallengeValue<Component>;

public:
    explicit ChallengeUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, IsFlag ? ecs::MatcherOf<Component>().AddedOrRemoved()
                                          : ecs::MatcherOf<Component>().Added()) {}

    void Initialize() override {
        for (const GameEntity challenge :
             _contexts.game.GetGroup(GameMatcher::ChallengeLevel()).GetEntities()) {
            if (Keeps(challenge)) {
                Stored::Read(challenge);
            }
        }
    }

private:
    static bool Keeps(GameEntity challenge) {
        const ChallengeDifficulty difficulty = challenge.challengeLevel().Difficulty;
        return Kept == KeptBy::Both || (Kept == KeptBy::Hard) == (difficulty == ChallengeDifficulty::Hard);
    }

    bool Filter(GameEntity challenge) const override {
        return challenge.hasChallengeLevel() && Keeps(challenge) &&
               (IsFlag || challenge.template Has<Component>());
    }

    void Execute(const Entities& challenges) override {
        for (const GameEntity challenge : challenges) {
            Stored::Write(challenge);
        }
    }
};

template <>
struct ChallengeValue<ChallengeStateComponent> {
    static void Read(GameEntity challenge);
    static void Write(GameEntity challenge);
};

template <>
struct ChallengeValue<ChallengeScoreComponent> {
    static void Read(GameEntity challenge);
    static void Write(GameEntity challenge);
};

template <>
struct ChallengeValue<HardChallengeScoreComponent> {
    static void Read(GameEntity challenge);
    static void Write(GameEntity challenge);
};

template <>
struct ChallengeValue<ChallengeRewardClaimedComponent> {
    static void Read(GameEntity challenge);
    static void Write(GameEntity challenge);
};

template <>
struct ChallengeValue<ChallengeFailDateTimeComponent> {
    static void Read(GameEntity challenge);
    static void Write(GameEntity challenge);
};

template <>
struct ChallengeValue<ChallengeActualUnlockLevelComponent> {
    static void Read(GameEntity challenge);
    static void Write(GameEntity challenge);
};

class ChallengeStateUserDataSystem : public ChallengeUserDataSystem<ChallengeStateComponent, KeptBy::Normal> {
public:
    using ChallengeUserDataSystem::ChallengeUserDataSystem;
};

class HardChallengeStateUserDataSystem
    : public ChallengeUserDataSystem<ChallengeStateComponent, KeptBy::Hard> {
public:
    using ChallengeUserDataSystem::ChallengeUserDataSystem;
};

/// A hard challenge keeps its best score apart from its normal twin's.
class ChallengeScoreUserDataSystem : public ChallengeUserDataSystem<ChallengeScoreComponent> {
public:
    using ChallengeUserDataSystem::ChallengeUserDataSystem;
};

class HardChallengeScoreUserDataSystem
    : public ChallengeUserDataSystem<HardChallengeScoreComponent, KeptBy::Hard> {
public:
    using ChallengeUserDataSystem::ChallengeUserDataSystem;
};

/// Stored as 1 or 0; only 1 reads as paid.
class ChallengeRewardClaimedUserDataSystem : public ChallengeUserDataSystem<ChallengeRewardClaimedComponent> {
public:
    using ChallengeUserDataSystem::ChallengeUserDataSystem;
};

/// Read only onto failed challenges; a date that is missing or does not read is taken as 1 January 2000,
/// long past, so the free retry is due at once, and named in a warning.
class ChallengeLevelFailTimeUserDataSystem : public ChallengeUserDataSystem<ChallengeFailDateTimeComponent> {
public:
    using ChallengeUserDataSystem::ChallengeUserDataSystem;
};

/// Read only onto challenges that have become available; without a stored value, their catalogue level.
class ChallengeActualUnlockLevelUserDataSystem
    : public ChallengeUserDataSystem<ChallengeActualUnlockLevelComponent> {
public:
    using ChallengeUserDataSystem::ChallengeUserDataSystem;
};

/// Stores the play record of the challenge in progress.
class CurrentChallengeLevelMetaDataUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CurrentChallengeLevelMetaDataUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CurrentLevelMetaData().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
};

} // namespace Tolvane
