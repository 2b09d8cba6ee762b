// The stored keys of the challenges.
#pragma once

#include "app/storage/UserData.h"
#include "levels/PlayRecord.h"
#include "model/values/ChallengeTypes.h"

#include <fmt/format.h>

namespace Tolvane::ChallengeKeys {

/// "Brevanor.Challenge.3.Score" for the normal challenge 3 and "Brevanor.HardChallenge.3.Score" for its hard
/// twin, so that neither overwrites the other's result.
inline StorageKey Of(int index, ChallengeDifficulty difficulty, std::string_view name) {
    const char* family = difficulty == ChallengeDifficulty::Hard ? ".HardChallenge" : ".Challenge";
    return GameKey(fmt::format("{}.{}.{}", family, index, name));
}

/// The best moves and seconds of a hard challenge that limits both.
inline StorageKey HardMoves(int index) {
    return GameKey(fmt::format(".Challenge.Hard.Move.{}.Score", index));
}
inline StorageKey HardTime(int index) {
    return GameKey(fmt::format(".Challenge.Hard.Time.{}.Score", index));
}

/// Shared by both difficulties: the unlock level belongs to the challenge file, not to a difficulty.
inline StorageKey ActualUnlockLevel(int index) {
    return fmt::format("Brevanor.Challenge.{}.ActualUnlockLevel", index);
}

/// The play record of a challenge file, shared by both difficulties.
inline StorageKey PlayRecord(int index) {
    return PlayRecord::OwnKey(LevelTypes::Challenge, index);
}

/// The form of a stored fail date, and the date that a damaged or missing one reads as.
inline constexpr char FailDatePattern[] = "yyyy-MM-dd";
inline const engine::DateTime NoFailDate{2000, 1, 1};

} // namespace Tolvane::ChallengeKeys
