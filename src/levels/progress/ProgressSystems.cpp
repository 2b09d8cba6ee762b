// Reading, raising and writing the progress.
#include "levels/progress/ProgressSystems.h"

#include "analytics/TrackingService.h"
#include "app/time/TimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "ui/modals/ModalService.h"

#include <algorithm>

namespace Tolvane {

using engine::SaturatingAdd;

namespace {

// Keeps the level count, the highest level and the current play record in step with storage.
// Migration has to run before the systems that load, so that they read the moved values.
// HighestLevelSystem updates its component as normal levels start, while the two write-ahead
// systems store the next value early after a win. LevelTimerSystem adds play time to the record
// and now and then replaces the component, which makes CurrentLevelMetaDataUserDataSystem save it.
constexpr engine::Logger Log("Progress");
constexpr int SecondsBetweenSaves = 3;

/// The key holds a whole number, rather than nothing or damage.
bool HoldsACount(const StorageKey& key) {
    // A readable number comes back the same whatever the fallback is. Damage yields -1 from one
    // read and 0 from the other, so the two differ.
    return UserData::Has(key) && UserData::Read(key, -1) == UserData::Read(key, 0);
}

StorageKey RecordKey() {
    return GameKey(".Level.Normal.MetaData");
}

void Migrate(const StorageKey& oldKey, const StorageKey& newKey) {
    if (UserData::Has(oldKey)) {
        const int old = UserData::Read(oldKey, 0);
        // A missing new key falls back to the old value; with 12 under the old key and 9 under the
        // new one, 12 is kept. Writing before deleting means that an interruption in between loses
        // nothing, and a second pass gives the same result.
        UserData::Write(newKey, std::max(old, UserData::Read(newKey, old)));
        UserData::Delete(oldKey);
    }
}

bool IsOnAWonNormalLevel(const GameContext& game) {
    return game.isLevelComplete() && IsNormalLevel(game);
}

/// The bounds cross after a jump beyond the last file, which std::clamp does not allow.
int ClampToFiles(int level, int lowest) {
    // With 100 files and a lowest of 60, level 40 gives 60 and level 120 gives 99.
    return level < lowest ? lowest : std::min(level, LevelService::LevelCount() - 1);
}

} // namespace

void LevelUserDataMigrationSystem::Initialize() {
    if (_contexts.app.isActiveGame()) {
        Migrate("Game.CompletedLevels", GameKey(".CompletedLevels"));
        Migrate("Game.HighestLevel", GameKey(".HighestLevel"));
    }
}

void HighestLevelUserDataSystem::Initialize() {
    Put(UserData::ReadCount(Key(), "highest level"));
}

void HighestLevelUserDataSystem::Cleanup() {
    // The value is raised after this system's turn, yet must reach the disk together with the level number.
    Step();
    if (IsRewardedNormalLevel(_contexts.game)) {
        WriteAhead();
    }
}

void HighestLevelUserDataSystem::TearDown() {
    if (IsOnAWonNormalLevel(_contexts.game)) {
        WriteAhead();
    }
}

void HighestLevelUserDataSystem::WriteAhead() {
    const int nextNumber = SaturatingAdd(LevelService::CompletedLevels(), 1);
    const int next = LevelService::IsAtLevelCap() ? nextNumber : Current() + 1;
    // Only storage moves ahead; the component keeps its value. With highest level and count both
    // at 7, below the cap and with files to spare, 8 is written.
    UserData::Write(Key(), ClampToFiles(next, std::min(Current(), nextNumber)));
}

void CompletedLevelsUserDataSystem::Initialize() {
    // No ceiling: a count has none, so every sum on it saturates instead.
    _levelInPlay = UserData::ReadCount(Key(), "level count");
    // The levels below the highest one were all won to reach it, so a count that damage took is not lost.
    const StorageKey highestKey = GameKey(".HighestLevel");
    // A readable count below the highest level is left alone; only a missing or damaged one is
    // replaced. With a highest level of 25, a lost count resumes at 25.
    if (const int highest = UserData::Read(highestKey, 0); _levelInPlay < highest && !HoldsACount(Key())) {
        Log.Warn("The stored {} is lost, and {} says {}; the count goes on from there", Key().ToString(),
                 highestKey.ToString(), highest);
        _levelInPlay = highest;
    }
    Put(_levelInPlay);
}

void CompletedLevelsUserDataSystem::Cleanup() {
    if (IsRewardedNormalLevel(_contexts.game)) {
        WriteAhead();
    }
}

void CompletedLevelsUserDataSystem::TearDown() {
    if (IsOnAWonNormalLevel(_contexts.game)) {
        WriteAhead();
    }
}

void CompletedLevelsUserDataSystem::Save() {
    _levelInPlay = Current();
    StoredValueSystem::Save();
}

void CompletedLevelsUserDataSystem::WriteAhead() {
    // Adds to the count remembered at the last save, not to the component, which may have moved on
    // already. If 5 was saved and the component now says 6, this writes 6 and not 7.
    UserData::Write(Key(), SaturatingAdd(_levelInPlay, 1));
}

bool HighestLevelSystem::Filter(GameEntity entity) const {
    return entity.hasCurrentLevel() && IsNormalLevel(_contexts.game);
}

void HighestLevelSystem::Execute(const Entities&) {
    // The floor is the smaller of the two values, so starting a level below both leaves the
    // smaller one as the result.
    const int lowest = std::min(LevelService::HighestLevel(), LevelService::CompletedLevels());
    const int highest = ClampToFiles(LevelService::CurrentLevel(), lowest);
    _contexts.game.ReplaceHighestLevel(highest);
    // Levels count from 0 here but from 1 in the property: a highest level of 0 is reported as
    // "1".
    TrackingService::Instance().SetFirebaseUserProperty("highest_level",
                                                        std::to_string(SaturatingAdd(highest, 1)));
}

void CurrentLevelMetaDataUserDataSystem::LoadMetaData() {
    const std::string json = UserData::Read(RecordKey(), "");
    engine::EngineLog.Debug("Stored play record: {}", json);
    PlayRecord::Restore(Contexts::sharedInstance().game, json, LevelTypes::Normal);
}

bool CurrentLevelMetaDataUserDataSystem::Filter(GameEntity entity) const {
    return entity.hasCurrentLevelMetaData() && IsNormalLevel(_contexts.game);
}

void CurrentLevelMetaDataUserDataSystem::Execute(const Entities&) {
    PlayRecord::Save(_contexts.game, RecordKey());
}

void LevelTimerSystem::Execute() {
    if (!IsPlaying()) {
        return;
    }
    // Whole seconds are grouped in threes and the groups alternate between 0 and 1: 2.9 s gives 0,
    // 3 s gives 1, 6 s gives 0 again. A changed phase therefore means that a save is due, without
    // storing when the last one was.
    const auto savePhase = [](float seconds) {
        return engine::SaturateToInt(seconds) / SecondsBetweenSaves % 2;
    };
    CurrentLevelMetaDataComponent& record = _contexts.game.currentLevelMetaData();
    const int phaseBefore = savePhase(record.Data.Duration);
    // Changes the component in place through the reference, which triggers no reactive system.
    // Only the Replace below does, so storage is not written on every frame.
    record.Data.Duration += TimeService::Instance().DeltaTime();
    if (savePhase(record.Data.Duration) != phaseBefore) {
        _contexts.game.ReplaceCurrentLevelMetaData(record.Level, record.Type, record.Data);
    }
}

bool LevelTimerSystem::IsPlaying() const {
    const GameContext& game = _contexts.game;
    // Execute reads the record right after this check, so its presence is tested here first.
    return game.hasCurrentLevelMetaData() && game.hasCurrentLevel() && !game.isLevelComplete() &&
           !game.isLevelFailed() && !_contexts.gameState.isPause() &&
           !ModalService::Instance().HasAnyModalUi() && !_contexts.app.isAsyncLoading();
}

} // namespace Tolvane
