// The stored state of star levels and of their gift.
#include "app/storage/UserData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "levels/stars/StarLevelRules.h"
#include "levels/stars/StarLevelSystems.h"
#include "model/config/BrevanorConfig.h"

namespace Tolvane {

using namespace StarLevelRules;

namespace {

// Restores the star level cycle, the gift's status and the collected stars at start-up, and writes
// them back when they change. Each system reads its stored values in Initialize, mends what cannot
// be right and replaces the game component, and a change of that component runs Execute, which
// writes the values out. Activation must be settled first, since the cycle and the gift status
// check it. The gift status must also be restored before the stars: enough stars set Ready over
// the stored status, and the opposite order would put the stored one back.
constexpr engine::Logger Log("Star levels");

constexpr char IndexKey[] = "Game.StarLevelIndex";
constexpr char LengthKey[] = "Game.StarLevelMaxIndex";
constexpr char GiftStatusKey[] = "Game.StarLevel.GiftStatus";
constexpr char CooldownKey[] = "Game.StarLevel.CdTime";
constexpr char StarAmountKey[] = "Game.StarLevel.StarAmount";
constexpr char StarsNeededKey[] = "Game.StarLevel.StarAmountMax";

} // namespace

StarLevelIndexUserDataSystem::StarLevelIndexUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::StarLevelIndex().Added()) {}

// Sorts the start-up into switched off, not yet active, unplayable, finished and running cycles.
// With the feature switched off it leaves the component alone, so nothing here makes Execute
// overwrite the stored cycle.
void StarLevelIndexUserDataSystem::Initialize() {
    GameContext& game = _contexts.game;
    if (!_contexts.config.brevanor().EnableStarLevel()) {
        return;
    }
    if (!game.isStarLevelActivated()) {
        game.ReplaceStarLevelIndex(-1, -1);
        return;
    }
    const int index = UserData::Read(IndexKey, 0);
    const int length = UserData::Read(LengthKey, CycleLength(_contexts));
    if (!IsValidCycle(index, length)) {
        // The placeholder of a game closed just before star levels became active reads back like this.
        Log.Info("The stored cycle {} of {} ({}, {}) cannot be played; a new one begins", index, length,
                 IndexKey, LengthKey);
        StartCycle(_contexts);
        return;
    }
    if (index == length) {
        // A finished cycle begins anew once its popup has shown it whole; a game that ended first begins it
        // here.
        StartCycle(_contexts);
        return;
    }
    game.ReplaceStarLevelIndex(index, length);
    // The last level of a cycle is the star level. With a length of 5, index 4 is played for the
    // star, index 3 is a normal level, and index 5 was already handled above as a finished cycle.
    game.isPlayingStarLevel(index == length - 1);
}

void StarLevelIndexUserDataSystem::Execute(const Entities&) {
    const StarLevelIndexComponent& cycle = _contexts.game.starLevelIndex();
    UserData::Write(IndexKey, cycle.Value);
    UserData::Write(LengthKey, cycle.MaxValue);
}

StarLevelGiftStatusUserDataSystem::StarLevelGiftStatusUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::StarLevelGiftStatus().Added()) {}

void StarLevelGiftStatusUserDataSystem::Initialize() {
    GameContext& game = _contexts.game;
    if (!game.isStarLevelActivated()) {
        return;
    }
    StarLevelGiftStatus status = UserData::Read(GiftStatusKey, StarLevelGiftStatus::Active);
    const std::string text = UserData::Read(CooldownKey, "");
    const std::optional<engine::DateTime> began = engine::DateTime::ParseExact(text, CooldownPattern);
    if (began) {
        // Exactly CooldownHours still counts as resting; the gift is released only after more than
        // that. The result matters only for a status of Cooldown, so an old start time does not
        // touch a ready gift.
        const bool over = engine::Clock::Now() - *began > engine::TimeSpan::FromHours(CooldownHours);
        if (status == StarLevelGiftStatus::Cooldown && over) {
            status = StarLevelGiftStatus::Active;
        }
    } else if (status == StarLevelGiftStatus::Cooldown) {
        // A rest without its start cannot be timed; a ready gift stays ready.
        if (!text.empty()) {
            Log.Warn("The stored {} \"{}\" is no time; the gift rests no longer", CooldownKey, text);
        }
        status = StarLevelGiftStatus::Active;
    }
    // The start time goes in before the status, so whatever reacts to the new status finds the
    // moment that belongs to it.
    game.ReplaceStarLevelCdStarTime(began.value_or(NoCooldown()));
    game.ReplaceStarLevelGiftStatus(status);
}

// Only a replaced status triggers this, and it saves both values. A start time replaced on its own
// is not written until the status is replaced as well.
void StarLevelGiftStatusUserDataSystem::Execute(const Entities&) {
    const GameContext& game = _contexts.game;
    UserData::Write(GiftStatusKey, game.starLevelGiftStatus().Value);
    const engine::DateTime began =
        game.hasStarLevelCdStarTime() ? game.starLevelCdStarTime().Value : NoCooldown();
    UserData::Write(CooldownKey, began.ToString(CooldownPattern));
}

StarAmountUserDataSystem::StarAmountUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::StarAmount().Added()) {}

void StarAmountUserDataSystem::Initialize() {
    GameContext& game = _contexts.game;
    const int threshold = StarsNeeded(_contexts);
    int amount = UserData::ReadCount(StarAmountKey, "stars");
    int needed = UserData::Read(StarsNeededKey, threshold);
    // A gift needs one of just two numbers of stars, so any other stored number is damage. This is
    // settled before the amount is checked, because the amount is measured against it.
    if (needed != ShortCycleStars && needed != LongCycleStars) {
        Log.Warn("The stored {} {} is no number of stars that a gift needs; it needs {}", StarsNeededKey,
                 needed, threshold);
        needed = threshold;
    }
    if (amount > needed) {
        // Only damage counts past the gift, which the last star makes ready; it is not paid for that.
        Log.Warn("The stored {} {} is more than the {} stars of a gift; it starts at 0", StarAmountKey,
                 amount, needed);
        amount = 0;
    }
    if (amount >= threshold) {
        game.ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Ready);
        amount = 0;
    }
    game.ReplaceStarAmount(amount, needed);
    game.ReplaceStarStatus(StarStatus::None);
}

void StarAmountUserDataSystem::Execute(const Entities&) {
    const StarAmountComponent& stars = _contexts.game.starAmount();
    UserData::Write(StarAmountKey, stars.Value);
    UserData::Write(StarsNeededKey, stars.MaxValue);
}

} // namespace Tolvane
