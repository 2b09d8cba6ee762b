/*
 * Keeps a count of shown interstitials and the sum of their revenue in one component,
 * `EcpmRecord`. `AdService` raises a flag after a paced interstitial; one system answers it by
 * replacing the record, and the other answers the new record by storing it. The record has to be
 * loaded before the first ad is counted, because the counting system reads it without asking
 * whether it exists.
 */
#include "ads/EcpmOfferFeature.h"

#include "analytics/TrackingService.h"
#include "app/storage/UserData.h"
#include "engine/core/Numbers.h"
#include "model/config/AppConfig.h"

namespace Tolvane {

namespace {

using engine::EngineLog;

class EcpmRecordUserDataSystem : public ReactiveSystem<AppEntity> {
public:
    explicit EcpmRecordUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::EcpmRecord().Added()) {}

    void Initialize() override {
        // A first run finds nothing stored and starts from 0 ads and 0 revenue.
        _contexts.app.ReplaceEcpmRecord(UserData::Read(AmountKey, 0), UserData::Read(RevenueKey, 0.0F));
    }

private:
    static constexpr const char* AmountKey = "App.Ecpm.TotalInterstitialAmount";
    static constexpr const char* RevenueKey = "App.Ecpm.TotalInterstitialRevenue";

    bool Filter(AppEntity entity) const override { return entity.hasEcpmRecord(); }

    void Execute(const Entities&) override {
        const EcpmRecordComponent& record = _contexts.app.ecpmRecord();
        UserData::Write(AmountKey, record.TotalInterstitialsAmount);
        UserData::Write(RevenueKey, record.TotalRevenue);
    }
};

/// Adds each shown interstitial to the record.
class DisplayEcpmOfferSystem : public ReactiveSystem<AppEntity> {
public:
    explicit DisplayEcpmOfferSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::InterstitialShown().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.isInterstitialShown(); }

    void Execute(const Entities&) override {
        AppContext& app = _contexts.app;
        // Lowered before anything can return. The system is triggered by the flag being added, so
        // one left standing would hide the next ad.
        app.isInterstitialShown(false);
        if (app.areAdsDisabled()) {
            return;
        }

        // If the record holds 4 ads and 0.05, and 0.01 is waiting, the new record is 5 ads and
        // 0.06. The amount is at least 1 after the increase, so the division in the log has no
        // zero below it.
        const float earned = TakePreviousRevenue();
        const float revenue = app.ecpmRecord().TotalRevenue + earned;
        const int amount = engine::SaturatingAdd(app.ecpmRecord().TotalInterstitialsAmount, 1);
        app.ReplaceEcpmRecord(amount, revenue);
        EngineLog.Info("Total interstitial Revenue = {}", revenue);
        EngineLog.Info("Total interstitials = {}", amount);
        EngineLog.Info("Ecpm = {}", revenue / static_cast<float>(amount));

        const IAppConfig& config = _contexts.config.app();
        // Compared for equality, so that a report goes out when the count reaches a number and not
        // for each ad after it. If both settings are the same, there is still one report.
        if (amount == config.EcpmFirstInterstitialNumber() ||
            amount == config.EcpmSecondInterstitialNumber()) {
            TrackingService::Instance().TrackInterstitialEcpmRecord(amount, revenue);
        }
    }

    /// Revenue that is paid only after its ad has closed joins the record with the next ad.
    float TakePreviousRevenue() {
        // Having no revenue waiting is no error: the ad is counted with 0.
        if (!_contexts.app.hasPreviousInterstitialRevenue()) {
            EngineLog.Warn("Previous revenue doesn't exist");
            return 0;
        }
        const float revenue = _contexts.app.previousInterstitialRevenue().Value;
        // Removed once it has been read, or the next ad would add the same revenue again.
        _contexts.app.RemovePreviousInterstitialRevenue();
        return revenue;
    }
};

} // namespace

EcpmOfferFeature::EcpmOfferFeature(Contexts& contexts) {
    Add<EcpmRecordUserDataSystem>(contexts);
    Add<DisplayEcpmOfferSystem>(contexts);
}

} // namespace Tolvane
