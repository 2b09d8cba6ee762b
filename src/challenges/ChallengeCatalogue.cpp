/*
 * Turns the challenge config into game entities. Unlock levels, costs and rewards come from three
 * series, each fed by a remote list and by increments, and one value of each is drawn per
 * challenge index. The level provider then gets each new entity to add its own part. The config
 * must already stand in the Config context, so the feature that adds both systems puts the one
 * that loads it first.
 */
#include "challenges/ChallengeCatalogue.h"

#include "app/assets/Assets.h"
#include "challenges/ChallengeList.h"
#include "challenges/IChallengeLevelProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "levels/ILevelProvider.h"
#include "model/config/ChallengeConfig.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Challenges");
/// A hard challenge pays a quarter more than its normal twin.
constexpr float HardRewardFactor = 1.25F;

} // namespace

void InitializeChallengeSystem::Initialize() {
    GameContext& game = _contexts.game;
    const IChallengeConfig& config = _contexts.config.challenge();
    // The cast to a reference throws std::bad_cast when the level provider has no challenges, so a
    // provider that implements IChallengeLevelProvider must be set before this runs.
    auto& provider = dynamic_cast<IChallengeLevelProvider&>(*game.levelProvider().Value);
    const int count = game.challengeCount().Value;
    if (config.LevelIncrement() <= 0 || config.CostIncrement() <= 0 || config.RewardIncrement() <= 0) {
        Log.Warn("An increment of the challenge series is 0 or less; that series goes on in a straight line");
    }
    ChallengeSeries unlockLevels(ParseChallengeList(config.RemoteUnlockLevels(), "RemoteUnlockLevels"),
                                 config.LevelIncrement(), config.EndLevelIncrement(), count,
                                 config.EnableUnlockMoreChallenges());
    ChallengeSeries costs(ParseChallengeList(config.RemoteCosts(), "RemoteCosts"), config.CostIncrement(),
                          config.EndCostIncrement(), count);
    ChallengeSeries rewards(ParseChallengeList(config.RemoteRewards(), "RemoteRewards"),
                            config.RewardIncrement(), config.EndRewardIncrement(), count);
    game.ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
    for (int index = 0; index < count; ++index) {
        // Drawn once per index and outside the lambda, so that a hard challenge shares the unlock
        // level and cost of its normal twin.
        const int unlockLevel = unlockLevels.Next(index);
        // A falling remote series runs below zero, yet no challenge pays for its unlock or takes coins for
        // a win.
        const int cost = std::max(costs.Next(index), 0);
        const int reward = std::max(rewards.Next(index), 0);
        const auto create = [&](ChallengeDifficulty difficulty, int coins) {
            const GameEntity challenge = game.CreateEntity();
            challenge.AddChallengeLevel(index, difficulty);
            challenge.AddChallengeUnlockLevel(unlockLevel);
            challenge.AddChallengeCosts(cost);
            challenge.AddChallengeReward(coins);
            // Comes last, when the entity already carries its index, difficulty, unlock level,
            // cost and reward.
            provider.InitializeChallenge(challenge, index);
        };
        create(ChallengeDifficulty::Normal, reward);
        // A reward of 100 gives the hard twin 125. The product is taken in double, since from
        // 1717986918 upwards a quarter more no longer fits an int.
        if (config.HardChallengesEnabled()) {
            // A remote reward may be anything, so the hard one saturates rather than overflows.
            create(ChallengeDifficulty::Hard,
                   engine::SaturateToInt(static_cast<double>(reward) * HardRewardFactor));
        }
    }
}

namespace Brevanor {

void InitializeChallengeFeatureSystem::Initialize() {
    _contexts.config.ReplaceChallengeConfig(
        Assets::Require<PrefabChallengeConfig>(true, "Brevanor ChallengeConfig"));
    ViewGameContextExtension::CreateGameCanvasView(_contexts.game, "Brevanor ChallengeGameUi", true);
}

} // namespace Brevanor
} // namespace Tolvane
