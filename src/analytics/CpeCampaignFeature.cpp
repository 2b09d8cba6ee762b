// Sorts players into tiers by the interstitials they have watched, for ad campaigns to aim at.
#include "analytics/CpeCampaignFeature.h"

#include "analytics/TrackingService.h"
#include "app/storage/StoredValueSystem.h"
#include "model/config/AppConfig.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Tolvane {

using platform::Platform;

namespace {

constexpr engine::Logger Log("InterstitialTierMigrationSystem");

class InterstitialTierUserDataSystem : public StoredValueSystem<InterstitialTierComponent> {
public:
    static constexpr const char* Key = "Tolvane.Ads.InterstitialTier";

    // Affected is the foot of the ladder: the first Climb in InterstitialTierEventSystem starts
    // from it.
    explicit InterstitialTierUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, Key, InterstitialTier::Affected) {}
};

/// Leaves out, for good, the players who had progress before there were tiers.
class InterstitialTierMigrationSystem : public System {
public:
    using System::System;

    void Initialize() override {
        // This key must not change. Under a new name the migration would run again and move
        // players who have since finished levels, whatever tier they had reached, to NotAffected.
        constexpr const char* CompletedKey = "Tolvane.Ads.InterstitialTier.MigrationCompleted";
        const int completedLevels = _contexts.game.completedLevels().Value;
        if (Platform::Prefs().HasKey(CompletedKey)) {
            Log.Debug("### Skip InterstitialTier migration because already completed {}", completedLevels);
            return;
        }
        if (completedLevels > 0) {
            _contexts.app.ReplaceInterstitialTier(InterstitialTier::NotAffected);
            Log.Debug("### Set InterstitialTier - NotAffected");
        }
        // The mark is also set for players without progress. Someone who starts at level 0 and
        // completes levels later is thus not taken for an old player at the next launch.
        Platform::Prefs().SetInt(CompletedKey, 1);
    }
};

/// Climbs every tier whose threshold has been reached.
class InterstitialTierEventSystem : public ReactiveSystem<AppEntity> {
public:
    explicit InterstitialTierEventSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::TotalInterstitials().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasTotalInterstitials(); }

    // The steps go from the lowest tier up, and each reads the tier that the one before has left.
    // With thresholds of 10, 20 and 30, say, and a total of 25, a player in Affected climbs two
    // tiers in one run, and both are reported. In the reverse order one run would climb a single
    // tier.
    void Execute(const Entities&) override {
        using enum InterstitialTier;
        const IAppConfig& config = _contexts.config.app();
        Climb(Affected, Top30PercentInterstitial, config.Top30PercentInterstitial());
        Climb(Top30PercentInterstitial, Top20PercentInterstitial, config.Top20PercentInterstitial());
        Climb(Top20PercentInterstitial, Top10PercentInterstitial, config.Top10PercentInterstitial());
    }

    void Climb(InterstitialTier from, InterstitialTier to, int threshold) {
        AppContext& app = _contexts.app;
        // The tier must equal `from` exactly. That keeps a climb from being reported twice, and it
        // shuts out NotAffected, which is the start of no step.
        if (app.interstitialTier().Value == from && app.totalInterstitials().Value >= threshold) {
            app.ReplaceInterstitialTier(to);
            TrackingService::Instance().TrackTopInterstitial(to);
        }
    }
};

} // namespace

CpeCampaignFeature::CpeCampaignFeature(Contexts& contexts) {
    // The stored tier comes ahead of the migration, so that NotAffected replaces the stored value
    // and not the other way round; the climbing then works on the settled tier.
    Add<InterstitialTierUserDataSystem>(contexts);
    Add<InterstitialTierMigrationSystem>(contexts);
    Add<InterstitialTierEventSystem>(contexts);
}

} // namespace Tolvane
