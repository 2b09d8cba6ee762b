/*
 * Connects the ad code to the game's systems. One system creates the service with its provider, a
 * row of others each tie one app component to a stored value, and two more react to the active
 * game and to the highest level. The service writes its counters to the app context and the
 * storing systems work on those components, so neither side calls the other. The banner and level
 * systems go through `AdService::Instance()`, so the service must be set before they run.
 */
#include "ads/AdsFeature.h"

#include "ads/AdService.h"
#include "ads/providers/MaxAdProvider.h"
#include "analytics/TrackingSystems.h"
#include "app/storage/StoredValueSystem.h"
#include "engine/core/Numbers.h"
#include "model/config/LevelConfig.h"

namespace Tolvane {

namespace {

class InitAdsSystem : public System {
public:
    using System::System;

    void Initialize() override {
        auto provider = std::make_unique<MaxAdProvider>(_contexts.app, _contexts.config.service());
        // The provider is handed over to the service, which owns it from then on, and the service
        // to its own instance slot.
        AdService::SetInstance(std::make_unique<AdService>(_contexts, std::move(provider)));
    }
};

// The name given to the base ties the component to its stored value. Under a changed name, what
// earlier runs have saved would no longer be found; the same goes for the storing systems below.
class AdsDisabledUserDataSystem : public StoredValueSystem<AdsDisabledComponent> {
public:
    explicit AdsDisabledUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Ads.AreAdsDisabled") {}
};

class RewardedVideosDisabledUserDataSystem : public StoredValueSystem<RewardedVideosDisabledComponent> {
public:
    explicit RewardedVideosDisabledUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Ads.AreRewardedVideosDisabled") {}
};

class TotalInterstitialsUserDataSystem : public StoredValueSystem<TotalInterstitialsComponent> {
public:
    explicit TotalInterstitialsUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Ads.TotalInterstitials") {}
};

// `AdService` copies the running total into this component during the first session only, so later
// runs load the figure with which that session ended.
class TotalInterstitialsFirstSessionUserDataSystem
    : public StoredValueSystem<TotalInterstitialsFirstSessionComponent> {
public:
    explicit TotalInterstitialsFirstSessionUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Ads.TotalInterstitialsFirstSession") {}
};

class TotalRewardedVideosUserDataSystem : public StoredValueSystem<TotalRewardedVideosComponent> {
public:
    explicit TotalRewardedVideosUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Ads.TotalRewardedVideos") {}
};

class TotalRewardedVideosFirstSessionUserDataSystem
    : public StoredValueSystem<TotalRewardedVideosFirstSessionComponent> {
public:
    explicit TotalRewardedVideosFirstSessionUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Ads.TotalRewardedVideosFirstSession") {}
};

class AggregatedAdRevenueUserDataSystem : public StoredValueSystem<AggregatedAdRevenueComponent> {
public:
    explicit AggregatedAdRevenueUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Tolvane.Ads.AggregatedAdRevenue") {}
};

/// The banner is up for as long as a game is active.
class EnableBannerSystem : public ReactiveSystem<AppEntity> {
public:
    // Listens for both the start and the end of an active game, since the one has to bring the
    // banner and the other to remove it.
    explicit EnableBannerSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::ActiveGame().AddedOrRemoved()) {}

private:
    void Execute(const Entities&) override {
        // Asks the context and not the entities passed in, because after a removal only the
        // present state tells which way the change went. `ShowBanner` still declines if ads are
        // disabled.
        if (_contexts.app.isActiveGame()) {
            AdService::Instance().ShowBanner();
        } else {
            AdService::Instance().DestroyBanner();
        }
    }
};

} // namespace

AdsFeature::AdsFeature(Contexts& contexts) {
    // Added first, as it creates the service that `EnableBannerSystem` calls.
    Add<InitAdsSystem>(contexts);
    Add<AdsDisabledUserDataSystem>(contexts);
    Add<RewardedVideosDisabledUserDataSystem>(contexts);
    Add<TotalInterstitialsUserDataSystem>(contexts);
    Add<TotalInterstitialsFirstSessionUserDataSystem>(contexts);
    Add<TotalRewardedVideosUserDataSystem>(contexts);
    Add<TotalRewardedVideosFirstSessionUserDataSystem>(contexts);
    Add<AggregatedAdRevenueUserDataSystem>(contexts);
    Add<EnableBannerSystem>(contexts);
    Add<TrackAggregatedAdRevenueSystem>(contexts);
}

// With `MinLevelForAds` at 5, a highest level of 3 is level 4 to the player and blocks, while 4 is
// level 5 and unblocks. The saturating sum keeps the largest value from wrapping to a negative
// one, which would block again. Repeated calls do no harm, since the service keeps each blocker
// once.
void LevelBlockAdsSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // The setting counts levels from 1, the component from 0.
    if (game.hasHighestLevel() &&
        engine::SaturatingAdd(game.highestLevel().Value, 1) >= _contexts.config.level().MinLevelForAds()) {
        AdService::Instance().Unblock(this);
    } else {
        AdService::Instance().Block(this);
    }
}

// The block is filed under this object's address, so it has to be lifted while the object still
// exists. If none was set, the call changes nothing.
void LevelBlockAdsSystem::TearDown() {
    AdService::Instance().Unblock(this);
}

} // namespace Tolvane
