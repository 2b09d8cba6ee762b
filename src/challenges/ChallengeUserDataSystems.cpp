/*
 * Moves single values between a challenge's entity and the player's stored data.
 * ChallengeUserDataSystem calls Read for the challenges it keeps when it is initialised, and Write
 * when the component changes later. The fail date and the actual unlock level are read only if the
 * challenge's state allows it, so the state has to be read before them. The play record is stored
 * by a system of its own, under the number of the current level.
 */
#include "challenges/ChallengeUserDataSystems.h"

#include "engine/core/Log.h"
#include "levels/PlayRecord.h"

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Challenges");

// The difficulty is part of the key, so a normal challenge and its hard twin with the same number
// do not overwrite each other.
StorageKey KeyOf(GameEntity challenge, std::string_view name) {
    const ChallengeLevelComponent& level = challenge.challengeLevel();
    return ChallengeKeys::Of(level.Value, level.Difficulty, name);
}

// For keys that hold the number alone, without the difficulty.
int IndexOf(GameEntity challenge) {
    return challenge.challengeLevel().Value;
}

} // namespace

void ChallengeValue<ChallengeStateComponent>::Read(GameEntity challenge) {
    // A challenge that was never stored comes out unavailable, which also keeps its actual unlock
    // level from being read.
    challenge.ReplaceChallengeState(UserData::Read(KeyOf(challenge, "State"), ChallengeState::Unavailable));
}

void ChallengeValue<ChallengeStateComponent>::Write(GameEntity challenge) {
    UserData::Write(KeyOf(challenge, "State"), challenge.challengeState().Value);
}

void ChallengeValue<ChallengeScoreComponent>::Read(GameEntity challenge) {
    // Without a stored score the challenge still gets the component, at 0. A win must then leave
    // more than 0 to raise it.
    challenge.ReplaceChallengeScore(UserData::Read(KeyOf(challenge, "Score"), 0));
}

void ChallengeValue<ChallengeScoreComponent>::Write(GameEntity challenge) {
    UserData::Write(KeyOf(challenge, "Score"), challenge.challengeScore().Value);
}

void ChallengeValue<HardChallengeScoreComponent>::Read(GameEntity challenge) {
    challenge.ReplaceHardChallengeScore(UserData::Read(ChallengeKeys::HardMoves(IndexOf(challenge)), 0),
                                        UserData::Read(ChallengeKeys::HardTime(IndexOf(challenge)), 0));
}

// Moves and time lie under two keys, and both are written even if only one half has risen.
void ChallengeValue<HardChallengeScoreComponent>::Write(GameEntity challenge) {
    const HardChallengeScoreComponent& score = challenge.hardChallengeScore();
    UserData::Write(ChallengeKeys::HardMoves(IndexOf(challenge)), score.Moves);
    UserData::Write(ChallengeKeys::HardTime(IndexOf(challenge)), score.Time);
}

void ChallengeValue<ChallengeRewardClaimedComponent>::Read(GameEntity challenge) {
    challenge.isChallengeRewardClaimed(UserData::Read(KeyOf(challenge, "RewardClaimed"), 0) == 1);
}

void ChallengeValue<ChallengeRewardClaimedComponent>::Write(GameEntity challenge) {
    // Clearing the flag stores 0 rather than deleting the key; this runs on removal too, as the
    // component is a flag.
    UserData::Write(KeyOf(challenge, "RewardClaimed"), challenge.isChallengeRewardClaimed() ? 1 : 0);
}

void ChallengeValue<ChallengeFailDateTimeComponent>::Read(GameEntity challenge) {
    // A challenge in another state gets no date at all, so IsFreeRetryDue is false for it.
    if (challenge.hasChallengeState() && challenge.challengeState().Value == ChallengeState::Failed) {
        const StorageKey key = KeyOf(challenge, "FailTime");
        // Every failure stores its date, so only damage leaves it out; the player is then not made to wait.
        if (!UserData::Has(key)) {
            Log.Warn("The failed challenge has no stored date under {}; its free retry is due at once",
                     key.ToString());
        }
        challenge.ReplaceChallengeFailDateTime(
            UserData::ReadDate(key, ChallengeKeys::FailDatePattern, ChallengeKeys::NoFailDate));
    }
}

void ChallengeValue<ChallengeFailDateTimeComponent>::Write(GameEntity challenge) {
    UserData::WriteDate(KeyOf(challenge, "FailTime"), ChallengeKeys::FailDatePattern,
                        challenge.challengeFailDateTime().Value);
}

void ChallengeValue<ChallengeActualUnlockLevelComponent>::Read(GameEntity challenge) {
    if (challenge.hasChallengeState() && challenge.challengeState().Value != ChallengeState::Unavailable) {
        // The fallback is worked out even when a value is stored, so the challenge must already
        // have its catalogue unlock level here.
        challenge.ReplaceChallengeActualUnlockLevel(UserData::Read(
            ChallengeKeys::ActualUnlockLevel(IndexOf(challenge)), challenge.challengeUnlockLevel().Value));
    }
}

void ChallengeValue<ChallengeActualUnlockLevelComponent>::Write(GameEntity challenge) {
    // The key has no difficulty, so the normal and the hard challenge of one number share this
    // value, and the last write holds for both.
    UserData::Write(ChallengeKeys::ActualUnlockLevel(IndexOf(challenge)),
                    challenge.challengeActualUnlockLevel().Value);
}

bool CurrentChallengeLevelMetaDataUserDataSystem::Filter(GameEntity entity) const {
    // Other level types change the same metadata, and must not be stored as a challenge's record.
    return entity.hasCurrentLevelMetaData() && IsLevelType(_contexts.game, LevelTypes::Challenge);
}

void CurrentChallengeLevelMetaDataUserDataSystem::Execute(const Entities&) {
    const GameContext& game = _contexts.game;
    // The key needs the level's number; metadata that arrives without a current level is not
    // stored.
    if (game.hasCurrentLevel()) {
        PlayRecord::Save(game, ChallengeKeys::PlayRecord(game.currentLevel().Value));
    }
}

} // namespace Tolvane
