// Rolling, promising and paying a level's reward.
#include "levels/levelend/LevelEndReward.h"

#include "app/extensions/IntExtensions.h"
#include "app/random/RandomService.h"
#include "economy/Grants.h"
#include "economy/Payouts.h"
#include "economy/balances/BalanceKinds.h"
#include "economy/balances/GainReports.h"
#include "engine/core/Numbers.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/CurrencyConfig.h"

namespace Tolvane {

using engine::SaturatingAdd;

namespace {

/// Up to but not including `limit`. A range that runs backwards gives its minimum.
int Draw(RandomService& random, int least, int limit) {
    return random.Int(least, std::max(least, limit));
}

/// Whether the level just won is `first`, counted from 1, or follows it at the interval.
bool IsLevelAmong(int first, int interval) {
    return IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(), SaturatingAdd(first, -1),
                                               interval);
}

int RollHammers(GameContext& game, const IBrevanorConfig& config) {
    const int drawn = Draw(RandomService::Game(), config.HammerAmountMin(), config.HammerAmountMax());
    const bool isFirstTime = !game.isFirstHammerRewarded();
    game.isFirstHammerRewarded(true);
    return std::max(isFirstTime ? config.HammerAmountFirstTime() : drawn, 0);
}

std::vector<GameEntity> Promises(GameContext& game) {
    const auto promises =
        GameMatcher::AnyOf(GameMatcher::CollectableCurrency(), GameMatcher::CollectableHammer())
            .NoneOf(GameMatcher::CurrencyCollected(), GameMatcher::HammerCollected());
    std::vector<GameEntity> live = game.GetGroup(promises).GetEntities();
    std::erase_if(live, [](GameEntity promise) { return promise.isDestroyed(); });
    return live;
}

void WithdrawPromise(GameContext& game) {
    for (const GameEntity promise : Promises(game)) {
        promise.isDestroyed(true);
    }
}

constexpr const char* Trigger = "level_end";

template <class Kind>
void Promise(GameContext& game, int amount) {
    WithdrawPromise(game);
    if (IsNormalLevel(game)) {
        // Not flagged to end with the level: that clean-up comes before the hammers' turn at tear-down.
        // Reported as the plain panel would, until a panel names its own details.
        CreateGain<Kind>(game, amount, false)
            .AddGainReport(Trigger, "lvl_" + std::to_string(LevelService::CurrentLevel()));
    }
}

class LevelCompleteCurrencySystem : public ReactiveSystem<GameEntity> {
public:
    explicit LevelCompleteCurrencySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete().AddedOrRemoved()) {}

private:
    void Execute(const Entities&) override {
        GameContext& game = _contexts.game;
        if (game.isLevelComplete() && _contexts.config.hasCurrencyConfig()) {
            // Seeded with the level number, so that failing first never changes what a level pays.
            RandomService random(LevelService::CompletedLevels());
            const ICurrencyConfig& config = _contexts.config.currency();
            game.ReplaceLevelEndCurrency(Draw(random, config.CurrencyFromLevelCompleteMin(),
                                              SaturatingAdd(config.CurrencyFromLevelCompleteMax(), 1)));
            Promise<Coins>(game, game.levelEndCurrency().Value);
        } else if (!game.isLevelComplete() && game.hasLevelEndCurrency()) {
            game.RemoveLevelEndCurrency();
            WithdrawPromise(game);
        }
    }
};

} // namespace

LevelCurrencyFeature::LevelCurrencyFeature(Contexts& contexts) {
    Add<LevelCompleteCurrencySystem>(contexts);
}

LevelEndReward LevelEndReward::InCoins(Contexts& contexts) {
    const GameContext& game = contexts.game;
    LevelEndReward reward;
    reward._isUnpaid = true;
    reward._isForfeit = game.isLevelFailed() && !game.isLevelComplete();
    reward._amount = !reward._isForfeit && game.hasLevelEndCurrency() ? game.levelEndCurrency().Value : 0;
    return reward;
}

LevelEndReward LevelEndReward::WithOffer(Contexts& contexts) {
    LevelEndReward reward = InCoins(contexts);
    if (reward._isForfeit) {
        return reward;
    }
    const ICurrencyConfig& coins = contexts.config.currency();
    const IBrevanorConfig& hammers = contexts.config.brevanor();
    reward._multiplier = coins.CurrencyMultiplier();
    reward._isHammers = hammers.EnableHammer() &&
                        IsLevelAmong(hammers.HammerRewardStartLevel(), hammers.HammerRewardLevelInterval());
    reward._hasOffer = reward._isHammers || IsLevelAmong(coins.CurrencyMultiplierLevelStart(),
                                                         coins.CurrencyMultiplierLevelInterval());
    if (reward._isHammers) {
        reward._amount = RollHammers(contexts.game, hammers);
        Promise<Hammers>(contexts.game, reward._amount);
    }
    return reward;
}

void LevelEndReward::ReportAs(const std::string& details) const {
    for (const GameEntity promise : Promises(Contexts::sharedInstance().game)) {
        if (promise.hasGainReport()) {
            promise.ReplaceGainReport(Trigger, details);
        }
    }
}

int LevelEndReward::MultipliedAmount() const {
    // The multiplier is a remote value, and no reward may take coins away.
    return std::max(engine::SaturateToInt(static_cast<double>(_amount) * _multiplier), 0);
}

void LevelEndReward::Pay(int amount, const std::string& details, std::optional<engine::Vec2> source) {
    using namespace GameContextCurrencyExtensions;
    using namespace GameContextHammerExtensions;

    if (!std::exchange(_isUnpaid, false)) {
        return;
    }
    GameContext& game = Contexts::sharedInstance().game;
    // On a normal level the promise stands until the reward is paid. Without it, a tear-down has already
    // put the reward into the balance, and the popup that closes after it must not pay once more.
    if (IsNormalLevel(game) && !_isForfeit && Promises(game).empty()) {
        return;
    }
    WithdrawPromise(game);
    // Analytics is told the base amount even when more was paid; the balance shows the difference.
    const Payouts::Receipt receipt{Trigger, details};
    if (_isHammers) {
        source ? CollectHammerAt(game, *source, amount) : CollectHammer(game, amount);
        Payouts::Report<Hammers>(game, _amount, receipt, amount);
    } else {
        source ? CollectCurrencyAt(game, *source, amount) : CollectCurrency(game, amount);
        Payouts::Report<Coins>(game, _amount, receipt, amount);
    }
    GainReportsUserDataSystem::Store(game);
}

} // namespace Tolvane
