/*
 * Turns requests for an event level into a running one. The requests are consumed first, then the
 * level's play record is prepared and the old level cleared, then the type and index are
 * published, and last the provider builds the level. An index beyond the list, or a file that
 * cannot be read, leads back to the normal level instead.
 */
#include "puzzles/events/StartEventLevelsSystem.h"

#include "analytics/TrackingService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/ILevelProvider.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "levels/UnreadableLevelError.h"
#include "puzzles/IEventLevelProvider.h"

#include <algorithm>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("StartEventLevelsSystem");

} // namespace

int StartEventLevelsSystem::ReportedLevel(int level) {
    // Index 3 gives 132; index 12 is clamped to 9 and gives 7.
    return EventLevelIndices[std::clamp<std::size_t>(std::max(level, 0), 0, EventLevelIndices.size() - 1)];
}

bool StartEventLevelsSystem::Filter(GameEntity entity) const {
    const GameContext& game = _contexts.game;
    return entity.hasStartEventLevels() && game.hasLevelProvider() &&
           dynamic_cast<IEventLevelProvider*>(game.levelProvider().Value.get()) != nullptr;
}

void StartEventLevelsSystem::Execute(const Entities& requests) {
    // All requests are flagged before any early return below, so a refused one is not answered
    // again.
    for (const GameEntity request : requests) {
        request.isDestroyed(true);
    }
    const int level = std::max(requests.back().startEventLevels().Value, 0);

    GameContext& game = _contexts.game;
    if (level >= game.eventLevelsCount().Value) {
        // A run never asks for more, so only a damaged request or a shorter list comes here.
        Log.Error("There is no event level {} of {}; the normal level goes on", level + 1,
                  game.eventLevelsCount().Value);
        LevelService::StartCurrentLevel();
        return;
    }
    // The record of this level has to be set up before the edit below, which counts the start in
    // it.
    LevelService::InitializeEventLevelMetaData(level);
    LevelService::CleanUp();
    _contexts.gameState.isPause(false);
    if (game.hasLevelHint()) {
        game.RemoveLevelHint();
    }
    PlayRecord::Edit(
        game, [](LevelMetaData& record) { record.Retries = engine::SaturatingAdd(record.Retries, 1); });
    // The type goes first, so that whatever reacts to the new index at once already finds an event
    // level.
    game.ReplaceLevelType(LevelTypes::Event);
    game.ReplaceCurrentLevel(level);

    ILevelProvider& provider = *game.levelProvider().Value;
    try {
        dynamic_cast<IEventLevelProvider&>(provider).CreateEventLevel(level);
    } catch (const UnreadableLevelError& error) {
        // The run ends and the player goes back to the normal road; the event is played once the file is
        // mended.
        Log.Error("Event level {} cannot be played: {}", level + 1, error.what());
        LevelService::StartCurrentLevel();
        return;
    }
    provider.OnLevelStart(level);
    // Reached only when the level was built. Event level 0 is reported as 13 - 1 = 12.
    TrackingService::Instance().TrackLevelStart(level, ReportedLevel(level) - 1, false, LevelTypes::Event,
                                                LevelUnlockType::Progression);
}

} // namespace Tolvane
