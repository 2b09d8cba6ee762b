// Activating star levels, and moving the cycle and the stars on with each level.
#include "levels/stars/StarLevelSystems.h"

#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "levels/stars/StarLevelRules.h"
#include "model/config/BrevanorConfig.h"

#include <algorithm>

#include <cstdint>

namespace Tolvane {

using namespace StarLevelRules;

UpdateStarLevelActivateSystem::UpdateStarLevelActivateSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

void UpdateStarLevelActivateSystem::Activate() {
    GameContext& game = _contexts.game;
    const IBrevanorConfig& config = _contexts.config.brevanor();
    // With a minimum of 10, star levels begin once 9 levels are completed. When they are already
    // active the call ends here, so a running cycle is not reset.
    if (game.isStarLevelActivated() || !config.EnableStarLevel() ||
        // Widened, for a remote minimum at the bottom of the range.
        std::int64_t{LevelService::CompletedLevels()} < std::int64_t{config.StarLevelMinLevel()} - 1) {
        return;
    }
    game.isStarLevelActivated(true);
    StartCycle(_contexts);
    // Activated in mid-run, the gift has no stored state yet: it starts collecting, with no cooldown.
    if (!game.hasStarLevelCdStarTime()) {
        game.ReplaceStarLevelCdStarTime(NoCooldown());
    }
    if (!game.hasStarLevelGiftStatus()) {
        game.ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Active);
    }
}

ReadyToCollectStarSystem::ReadyToCollectStarSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

void ReadyToCollectStarSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // The flag still speaks of the level just won, because UpdateTotalStarLevelsSystem clears it
    // and UpdateStarLevelIndexSystem sets it anew only later in the order. A star still waiting
    // blocks another, as one status serves for both.
    if (!game.isPlayingStarLevel() || game.starStatus().Value != StarStatus::None ||
        !IsLevelType(game, LevelTypes::Normal)) {
        return;
    }
    game.ReplaceStarStatus(StarStatus::ReadyToCollect);
    const StarAmountComponent stars = game.starAmount();
    // The star counts from the win on, before it has landed; the star bar subtracts it while the
    // status is not None.
    game.ReplaceStarAmount(stars.Value + 1, stars.MaxValue);
}

CollectStarSystem::CollectStarSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::StartLevel().Added()) {}

void CollectStarSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!game.hasStarStatus() || game.starStatus().Value != StarStatus::ReadyToCollect) {
        return;
    }
    // A missing gift status counts as collecting. While the gift is ready or resting, the status
    // goes straight to None and no star flies.
    const bool collecting =
        !game.hasStarLevelGiftStatus() || game.starLevelGiftStatus().Value == StarLevelGiftStatus::Active;
    game.ReplaceStarStatus(collecting ? StarStatus::Collecting : StarStatus::None);
}

UpdateTotalStarLevelsSystem::UpdateTotalStarLevelsSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

void UpdateTotalStarLevelsSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!game.isPlayingStarLevel() || !IsLevelType(game, LevelTypes::Normal)) {
        return;
    }
    // Cleared so that a star level is counted once; UpdateStarLevelIndexSystem then sets the flag
    // for the level to come.
    game.isPlayingStarLevel(false);
    // A damaged stored count may stand at the largest number.
    game.ReplaceTotalStarLevels(engine::SaturatingAdd(game.totalStarLevels().Value, 1));
}

UpdateStarLevelIndexSystem::UpdateStarLevelIndexSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added()) {}

void UpdateStarLevelIndexSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!game.isStarLevelActivated() || !IsLevelType(game, LevelTypes::Normal)) {
        return;
    }
    const StarLevelIndexComponent cycle = game.starLevelIndex();
    // Held at the length until StartCycle sets it back to 0, so that further wins cannot pass it.
    const int index = std::min(cycle.Value + 1, cycle.MaxValue);
    game.ReplaceStarLevelIndex(index, cycle.MaxValue);
    // True when one level of the cycle is left: with a length of 4, the third win gives index 3,
    // and 4 == 3 + 1 makes the next level the star level. Winning that one gives index 4, and the
    // flag is false.
    game.isPlayingStarLevel(cycle.MaxValue == index + 1);
}

} // namespace Tolvane
