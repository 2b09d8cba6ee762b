/*
 * Execute first prepares the challenge's play record and the game context, then has the provider
 * build the level, and only after that tells the provider and the tracking that it has started.
 * The order matters because a level that cannot be read leaves by the catch, before either of them
 * hears of a start.
 */
#include "challenges/StartChallengeSystem.h"

#include "analytics/TrackingService.h"
#include "challenges/IChallengeLevelProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/ILevelProvider.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "levels/UnreadableLevelError.h"

#include <algorithm>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("StartChallengeSystem");

} // namespace

bool StartChallengeSystem::Filter(GameEntity entity) const {
    const GameContext& game = _contexts.game;
    return entity.hasStartChallenge() && game.hasLevelProvider() &&
           dynamic_cast<IChallengeLevelProvider*>(game.levelProvider().Value.get()) != nullptr;
}

void StartChallengeSystem::Execute(const Entities& requests) {
    // Requests that are passed over are used up too, so none of them starts a second challenge
    // later.
    for (const GameEntity request : requests) {
        request.isDestroyed(true);
    }
    const StartChallengeComponent& request = requests.back().startChallenge();
    // A negative index falls back to the first challenge: -1 becomes 0.
    const int level = std::max(request.Value, 0);
    const LevelUnlockType unlockType = request.LevelUnlockType;

    GameContext& game = _contexts.game;
    LevelService::InitializeChallengeMetaData(level);
    LevelService::CleanUp();
    PlayRecord::Edit(
        game, [](LevelMetaData& record) { record.Retries = engine::SaturatingAdd(record.Retries, 1); });
    // Closing every screen on the way in leaves the menu's pause behind, which would hold the clock.
    _contexts.gameState.isPause(false);
    game.ReplaceLevelType(LevelTypes::Challenge);
    game.ReplaceCurrentLevel(level);

    ILevelProvider& provider = *game.levelProvider().Value;
    try {
        // Filter has let through only providers with this interface; otherwise the reference cast
        // would throw std::bad_cast, which the catch below does not take.
        dynamic_cast<IChallengeLevelProvider&>(provider).CreateChallenge(level);
    } catch (const UnreadableLevelError& error) {
        // The player goes back to the normal road; the challenge is played once its file is mended.
        Log.Error("Challenge {} cannot be played: {}", level + 1, error.what());
        LevelService::StartCurrentLevel();
        return;
    }
    provider.OnLevelStart(level);
    TrackingService::Instance().TrackLevelStart(level, level, false, LevelTypes::Challenge, unlockType);
}

} // namespace Tolvane
