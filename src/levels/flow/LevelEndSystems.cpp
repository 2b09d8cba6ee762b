// Recording and reporting the end of a level.
#include "levels/flow/LevelEndSystems.h"

#include "analytics/TrackingService.h"
#include "app/extensions/IntExtensions.h"
#include "engine/core/Numbers.h"
#include "levels/ILevelProvider.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "model/config/LevelConfig.h"

namespace Tolvane {

namespace {

/// The last file, or the last level of a pass through the repeats.
bool EndsAllLevels(const GameContext& game) {
    // With 100 files of which the first 20 never repeat, the sequence starts at level number 99
    // and steps by 80, so the repeats end at 179, 259 and so on. On files played for the first
    // time, reaching the cap is enough.
    return LevelService::IsAtLevelCap() &&
           (!game.isLevelReused() || IntExtensions::IsInIntervalSequence(
                                         LevelService::CompletedLevels(), LevelService::LevelCount() - 1,
                                         LevelService::RepeatingLevelCount()));
}

} // namespace

void LevelCompleteSystem::Initialize() {
    // This is the starting value of the delay that OpenDefaultCompletePopup waits for. The level
    // configuration must be loaded by now.
    _contexts.game.ReplaceLevelCompletePopupDelay(_contexts.config.level().WinAnimationDuration());
}

void LevelCompleteSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    const LevelMetaData& record = game.currentLevelMetaData().Data;
    // A skipped level also arrives here as complete; only the record tells the two apart. The
    // result is set for every type of level, while the tracking below is for normal ones.
    game.ReplaceLevelEndResult(record.Skipped ? "skip" : "complete");
    if (IsNormalLevel(game)) {
        TrackingService& tracking = TrackingService::Instance();
        tracking.TrackLevelComplete(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                    game.isLevelReused(), record);
        if (EndsAllLevels(game)) {
            tracking.TrackAllLevelsCompleted(LevelService::LevelCount(), game.isLevelReused());
        }
    }
    // The provider comes last, so the result is already set when it chooses the popup.
    game.levelProvider().Value->OnLevelComplete(LevelService::CurrentLevel());
}

void LevelFailedSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // The failure is counted before it is reported, so the third loss is tracked with Fails at 3.
    // The addition stops at the largest int instead of wrapping round.
    PlayRecord::Edit(game,
                     [](LevelMetaData& record) { record.Fails = engine::SaturatingAdd(record.Fails, 1); });
    game.ReplaceLevelEndResult("fail");
    if (IsNormalLevel(game)) {
        TrackingService::Instance().TrackLevelFail(LevelService::CurrentLevel(),
                                                   LevelService::CompletedLevels(), game.isLevelReused(),
                                                   game.currentLevelMetaData().Data);
    }
    game.levelProvider().Value->OnLevelFailed(LevelService::CurrentLevel());
}

} // namespace Tolvane
