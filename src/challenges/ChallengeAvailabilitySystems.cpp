#include "challenges/ChallengeAvailabilitySystems.h"

#include "analytics/TrackingService.h"
#include "challenges/ChallengeList.h"
#include "challenges/ChallengeUserDataSystems.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "model/config/ChallengeConfig.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

namespace Tolvane {
namespace {

bool Is(GameEntity challenge, ChallengeState state) {
    return challenge.hasChallengeState() && challenge.challengeState().Value == state;
}

} // namespace

ChallengeAvailableSystem::ChallengeAvailableSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelComplete().Added(), GameMatcher::CompletedLevels().Added(),
                     GameMatcher::ChallengeState().Added()),
      _challenges(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::ChallengeUnlockLevel(), GameMatcher::ChallengeState()))) {}

void ChallengeAvailableSystem::Execute(const Entities&) {
    // The level in play, which a saturated progress leaves at the largest int.
    const std::int64_t playerLevel = std::int64_t{LevelService::CompletedLevels()} + 1;
    for (const GameEntity challenge : _challenges.GetEntities()) {
        if (challenge.challengeUnlockLevel().Value > playerLevel ||
            !Is(challenge, ChallengeState::Unavailable)) {
            continue;
        }
        const ChallengeLevelComponent& level = challenge.challengeLevel();
        if (level.Difficulty == ChallengeDifficulty::Hard &&
            !Is(_contexts.game.GetEntityWithChallengeLevel(level.Value, ChallengeDifficulty::Normal),
                ChallengeState::Completed)) {
            continue;
        }
        challenge.ReplaceChallengeState(ChallengeState::Available);
    }
}

void ChallengeUnlockSystem::Execute(const Entities& challenges) {
    GameContext& game = _contexts.game;
    for (const GameEntity challenge : challenges) {
        if (!Is(challenge, ChallengeState::Available)) {
            continue;
        }
        const int index = challenge.challengeLevel().Value;
        if (challenge.hasChallengeCosts()) {
            const int cost = challenge.challengeCosts().Value;
            const int balance = game.currency().Value;
            if (balance < cost) {
                continue;
            }
            game.ReplaceCurrency(balance - cost);
            TrackingService::Instance().TrackCurrencySpend(
                "unlock_challenge", cost, balance - cost, fmt::format("challenge_{}", index), "SoftCurrency");
        }
        TrackingService::Instance().TrackChallengeLevelUnlock(index);
        challenge.ReplaceChallengeState(ChallengeState::Unlocked);
        // The balance is stored in this frame, and the state must not wait for the next: a kill in between
        // would keep the payment and lose what it bought.
        ChallengeValue<ChallengeStateComponent>::Write(challenge);
    }
}

ChallengeAffordableSystem::ChallengeAffordableSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::ChallengeState().Added(), GameMatcher::Currency().Added()),
      _challenges(contexts.game.GetGroup(
          GameMatcher::AllOf(GameMatcher::ChallengeState(), GameMatcher::ChallengeCosts()))) {}

void ChallengeAffordableSystem::Execute(const Entities&) {
    const int balance = _contexts.game.currency().Value;
    for (const GameEntity challenge : _challenges) {
        challenge.isChallengeAffordable(Is(challenge, ChallengeState::Available) &&
                                        balance >= challenge.challengeCosts().Value);
    }
}

void UpdateChallengeActualUnlockLevelSystem::Execute(const Entities& challenges) {
    const int offset = _contexts.config.challenge().UnlockLevelOffset();
    for (const GameEntity challenge : challenges) {
        // The states put back at start pass here too; they keep the level that was stored for them.
        if (Is(challenge, ChallengeState::Available) && !challenge.hasChallengeActualUnlockLevel()) {
            challenge.ReplaceChallengeActualUnlockLevel(
                engine::SaturateToInt(static_cast<double>(LevelService::CompletedLevels()) - offset + 1));
        }
    }
}

void UpdateChallengeUnlockLevelSystem::Initialize() {
    const IChallengeConfig& config = _contexts.config.challenge();
    const bool halved = config.EnableUnlockMoreChallenges();
    // The challenges in the order in which they were given their states: normal ones first.
    std::vector<GameEntity> challenges =
        _contexts.game
            .GetGroup(GameMatcher::AllOf(GameMatcher::ChallengeLevel(), GameMatcher::ChallengeState()))
            .GetEntities();
    std::ranges::stable_sort(challenges, {}, [](GameEntity challenge) {
        const ChallengeLevelComponent& level = challenge.challengeLevel();
        return std::pair(level.Difficulty, level.Value);
    });

    // The latest challenge that has become available, and the level at which it did.
    int reachedAt = 0;
    int latest = 0;
    for (const GameEntity challenge : challenges) {
        const int index = challenge.challengeLevel().Value;
        if (!Is(challenge, ChallengeState::Unavailable) && challenge.hasChallengeActualUnlockLevel() &&
            challenge.challengeActualUnlockLevel().Value >= reachedAt && index > latest) {
            reachedAt = challenge.challengeActualUnlockLevel().Value;
            latest = index;
        }
    }

    // An empty or damaged list, or a position that the shift moves off it, leaves the catalogue's level.
    const std::vector<int> list =
        ParseChallengeList(config.RemoteUnlockLevels(), "RemoteUnlockLevels").value_or(std::vector<int>());
    const auto entry = [&](int position) { return halved ? position / 2 : position; };
    int reachedPosition = 0;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[entry(i)] >= reachedAt) {
            reachedPosition = entry(i);
            break;
        }
    }
    // Equal entries are reached together, so the latest challenge may stand on any of them; counting from
    // the first would hand a locked challenge an entry that is already reached.
    while (reachedPosition < entry(latest) && reachedPosition + 1 < std::ssize(list) &&
           list[reachedPosition + 1] == list[reachedPosition]) {
        ++reachedPosition;
    }
    const int shift = std::max(0, entry(latest) - reachedPosition);
    for (const GameEntity challenge : challenges) {
        const int position = entry(challenge.challengeLevel().Value) - shift;
        if (Is(challenge, ChallengeState::Unavailable) && position >= 0 && position < std::ssize(list)) {
            challenge.ReplaceChallengeUnlockLevel(list[position]);
        }
        // The offset is remote, so the sum saturates rather than overflows.
        challenge.ReplaceChallengeUnlockLevel(
            engine::SaturatingAdd(challenge.challengeUnlockLevel().Value, config.UnlockLevelOffset()));
    }
}

} // namespace Tolvane
