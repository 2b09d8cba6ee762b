// Reading how far the player has come, and asking for a level.
#pragma once

#include "engine/core/DateTime.h"
#include "model/values/LevelUnlockType.h"

namespace Tolvane {

/// Two numbers must not be confused. The level number counts the levels completed and grows without bound;
/// the level-file index names one of LevelCount files. They are equal until the files run out. From then on
/// the upper files repeat, shuffled anew for each pass. Both count from 0.
class LevelService {
public:
    /// The file being played; 0 before the first level.
    static int CurrentLevel();
    /// The number of the level being played.
    static int CompletedLevels();
    /// The highest file reached.
    static int HighestLevel();
    static int LevelCount();
    /// Whether the last file has been reached.
    static bool IsAtLevelCap();
    /// Whether the running level is won, skipped or lost. Until the next start its end popup leads on, so the
    /// level screen's buttons lead nowhere else: a screen opened while that popup is on its way would lie
    /// under it, with whatever the screen had begun, a spin or a challenge, going on beneath.
    static bool HasLevelEnded();
    /// How many files, from the first, never repeat. At least one is always left.
    static int RemovedLowerLevels();
    static int RepeatingLevelCount();

    // These change the progress at once. The level itself starts when the level feature next runs.
    static void StartLevel(int level);
    static void StartNextLevel();
    static void StartCurrentLevel();
    static void StartPreviousLevel();
    static void RestartChallenge(LevelUnlockType levelUnlockType);

    // These make the level's stored play record the current one, or a fresh one if it has none.
    static void InitializeMetaData(int level);
    static void InitializeChallengeMetaData(int level);
    static void InitializeEventLevelMetaData(int level);

    /// Ends the running level.
    static void CleanUp();

    /// Challenges completed on the normal difficulty.
    static int GetCompletedChallengeAmount();

    /// Coins by rank, from 0 for gold to 2 for bronze; -1 for another rank or without an event.
    static int GetEventLevelFallbackCurrency(int index);
    static int GetEventLevelRepeatCurrency(int index);
    /// In local time. Without an event, the earliest and the latest moment. A date that does not read is
    /// logged and closes the event: both are then the earliest moment.
    static engine::DateTime GetEventStartTime();
    static engine::DateTime GetEventEndTime();
};

} // namespace Tolvane
