/*
 * Marks skins as unlocked when levels, quests or the clock reach their threshold, and sorts out
 * puzzle skins when that feature is off. A skin's unlock order is read by its unlock type: a count
 * of levels or quests, or a delay in seconds. Level and quest unlocks react to the current level
 * being set and share UnlockUpTo, while timed ones are compared with the UTC clock on each
 * Execute. Timed skins get their moment in Initialize of the storing system, and the polling group
 * then picks them up.
 */
#include "skins/SkinUnlockSystems.h"

#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/SkinData.h"
#include "skins/SkinKeys.h"

#include <fmt/format.h>

namespace Tolvane {
namespace {

StorageKey UnlockTimeKey(const std::string& skinId) {
    return GameKey(SkinKeys::UnlockTime + skinId);
}

/// A stored moment as ticks; text that is not a number, or a number outside the calendar, is tick 0, so
/// that the skin unlocks rather than the start failing.
engine::DateTime ParseUnlockTime(const std::string& text) {
    const std::optional<std::int64_t> ticks = engine::ParseInt64(text);
    if (!ticks || *ticks < 0 || *ticks > engine::DateTime::MaxTicks) {
        return {};
    }
    return engine::DateTime::FromTicks(*ticks);
}

/// Unlocks every locked skin of that unlock type whose order is at most `reached`.
void UnlockUpTo(GameContext& game, SkinUnlockType unlockType, int reached) {
    // The loop changes only the unlocked flag, which the group does not match on, so its members
    // stay put. With `reached` 5, locked skins of order 3 and 5 unlock and one of order 8 waits.
    for (const GameEntity skin : game.GetGroup(GameMatcher::AllOf(
             GameMatcher::SkinId(), GameMatcher::SkinUnlockType(), GameMatcher::SkinUnlockOrder()))) {
        if (!skin.isSkinUnlocked() && skin.skinUnlockType().Value == unlockType &&
            skin.skinUnlockOrder().Value <= reached) {
            skin.isSkinUnlocked(true);
        }
    }
}

} // namespace

SkinTimeUnlockUserDataSystem::SkinTimeUnlockUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinUnlockTime().Added()) {}

void SkinTimeUnlockUserDataSystem::Initialize() {
    const engine::DateTime now = TimeService::Instance().UtcNow();
    for (const GameEntity skin : _contexts.game.GetGroup(GameMatcher::SkinData())) {
        const SkinData& data = *skin.skinData().Value;
        if (data.UnlockType != SkinUnlockType::Time) {
            continue;
        }
        const engine::DateTime firstChance = now.AddSeconds(data.UnlockOrder);
        // The moment computed from now is only the default for a skin with nothing stored: an
        // order of 3600 gives one hour from now. Setting the component below is what triggers
        // Execute, which writes the moment back.
        const std::string stored =
            UserData::Read(UnlockTimeKey(data.Id), fmt::format("{}", firstChance.Ticks()));
        skin.ReplaceSkinUnlockTime(ParseUnlockTime(stored));
    }
}

bool SkinTimeUnlockUserDataSystem::Filter(GameEntity entity) const {
    return entity.hasSkinId() && entity.hasSkinUnlockTime();
}

void SkinTimeUnlockUserDataSystem::Execute(const Entities& skins) {
    for (const GameEntity skin : skins) {
        UserData::Write(UnlockTimeKey(skin.skinId().Value),
                        fmt::format("{}", skin.skinUnlockTime().Value.Ticks()));
    }
}

SkinLevelUnlockSystem::SkinLevelUnlockSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added()) {}

void SkinLevelUnlockSystem::Execute(const Entities&) {
    UnlockUpTo(_contexts.game, SkinUnlockType::Level, LevelService::CompletedLevels());
}

SkinQuestUnlockSystem::SkinQuestUnlockSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added()) {}

bool SkinQuestUnlockSystem::Filter(GameEntity) const {
    // The entity that changed does not matter here; the check is that the quest count exists,
    // since Execute reads it without asking.
    return _contexts.game.hasTotalQuestsCompleted();
}

void SkinQuestUnlockSystem::Execute(const Entities&) {
    UnlockUpTo(_contexts.game, SkinUnlockType::Goal, _contexts.game.totalQuestsCompleted().Value);
}

SkinTimeUnlockSystem::SkinTimeUnlockSystem(Contexts& contexts)
    : System(contexts), _timedSkins(contexts.game.GetGroup(GameMatcher::SkinUnlockTime())) {}

void SkinTimeUnlockSystem::Execute() {
    const engine::DateTime now = TimeService::Instance().UtcNow();
    for (const GameEntity skin : _timedSkins) {
        if (!skin.isSkinUnlocked() && now >= skin.skinUnlockTime().Value) {
            skin.isSkinUnlocked(true);
        }
    }
}

HidePuzzleUnlockableSkinsSystem::HidePuzzleUnlockableSkinsSystem(Contexts& contexts)
    : System(contexts), _skins(contexts.game.GetGroup(
                            GameMatcher::AllOf(GameMatcher::SkinUnlockType(), GameMatcher::SkinId()))) {}

// Owned flags have to be restored before this runs, or an owned puzzle skin would count as locked
// and be marked as destroyed.
void HidePuzzleUnlockableSkinsSystem::Initialize() {
    if (_contexts.config.brevanor().PuzzleFeatureEnabled()) {
        return;
    }
    for (const GameEntity skin : _skins.GetEntities()) {
        if (skin.skinUnlockType().Value != SkinUnlockType::Puzzle) {
            continue;
        }
        if (skin.isSkinUnlocked()) {
            skin.ReplaceSkinUnlockType(SkinUnlockType::Money);
        } else {
            skin.isDestroyed(true);
        }
    }
}

} // namespace Tolvane
