// Reporting the gains that a promise stood for.
#include "economy/balances/GainReports.h"

#include "analytics/TrackingService.h"
#include "app/storage/Json.h"
#include "app/storage/UserData.h"
#include "economy/balances/BalanceKinds.h"

namespace Tolvane {
namespace {

using Receipt = GainReportsUserDataSystem::Receipt;

constexpr engine::Logger Log("Currency");
constexpr const char* Key = "Game.UnreportedGains";
constexpr const char* HammerType = Hammers::ReportedAs;
constexpr const char* CoinType = Coins::ReportedAs;

/// What `owed` and the live promises come to, as stored.
std::string Owed(GameContext& game, std::vector<Receipt> owed) {
    for (const GameEntity gain : game.GetGroup(GameMatcher::GainReport())) {
        // Only a promise: a gain that is collected has been reported by its payer, or is not to be.
        const bool isHammers = gain.isCollectableHammer();
        if (gain.isDestroyed() || gain.isCurrencyCollected() || gain.isHammerCollected() ||
            !(isHammers || gain.isCollectableCurrency())) {
            continue;
        }
        const int amount = isHammers ? gain.Get<Hammers::Amount>().Value : gain.Get<Coins::Amount>().Value;
        const GainReportComponent& report = gain.gainReport();
        owed.push_back({report.Trigger, amount, report.Details, isHammers ? HammerType : CoinType});
    }
    return owed.empty() ? "" : JsonHelper::ToJson(std::move(owed));
}

void Write(const std::string& owed) {
    if (owed.empty()) {
        if (UserData::Has(Key)) {
            UserData::Delete(Key);
        }
    } else if (UserData::Read(Key, "") != owed) {
        UserData::Write(Key, owed);
    }
}

} // namespace

void GainReportsUserDataSystem::Initialize() {
    _stored = UserData::Read(Key, "");
    if (_stored.empty()) {
        return;
    }
    try {
        _fromLastRun = JsonHelper::FromJson<Receipt>(_stored, Key);
    } catch (const std::exception& error) {
        // Only analytics misses them: what they paid is in the balances already.
        Log.Warn("{}; the gains it lists go unreported", error.what());
    }
}

void GainReportsUserDataSystem::Execute() {
    GameContext& game = _contexts.game;
    for (const Receipt& receipt : std::exchange(_fromLastRun, {})) {
        // The stored balance holds the gain already.
        const bool isHammers = receipt.CurrencyType == HammerType;
        const int balance = isHammers ? game.hammer().Value : game.currency().Value;
        TrackingService::Instance().TrackCurrencyReceived(receipt.Trigger, receipt.Amount, balance,
                                                          receipt.Details, isHammers ? HammerType : CoinType);
    }
}

void GainReportsUserDataSystem::Cleanup() {
    // Mostly nothing is owed, and the store is not asked every frame.
    std::string owed = Owed(_contexts.game, _fromLastRun);
    if (owed != _stored) {
        Write(owed);
        _stored = std::move(owed);
    }
}

void GainReportsUserDataSystem::Store(GameContext& game) {
    Write(Owed(game, {}));
}

} // namespace Tolvane
