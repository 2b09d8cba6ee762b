// Reporting the gains that a promise stood for.
#include "economy/balances/GainReports.h"

#include "analytics/TrackingService.h"
#include "app/storage/Json.h"
#include "app/storage/UserData.h"
#include "economy/balances/BalanceKinds.h"

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Currency");
constexpr const char* Key = "Game.UnreportedGains";
constexpr const char* HammerType = "hammer";
constexpr const char* CoinType = "SoftCurrency";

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

std::string GainReportsUserDataSystem::Owed() const {
    std::vector<Receipt> owed = _fromLastRun;
    const auto promises = GameMatcher::AllOf(GameMatcher::GainReport())
                              .AnyOf(GameMatcher::CollectableCurrency(), GameMatcher::CollectableHammer())
                              .NoneOf(GameMatcher::CurrencyCollected(), GameMatcher::HammerCollected());
    for (const GameEntity promise : _contexts.game.GetGroup(promises).GetEntities()) {
        if (promise.isDestroyed()) {
            continue;
        }
        const bool isHammers = promise.isCollectableHammer();
        const int amount =
            isHammers ? promise.Get<Hammers::Amount>().Value : promise.Get<Coins::Amount>().Value;
        const GainReportComponent& report = promise.gainReport();
        owed.push_back({report.Trigger, amount, report.Details, isHammers ? HammerType : CoinType});
    }
    return owed.empty() ? "" : JsonHelper::ToJson(std::move(owed));
}

void GainReportsUserDataSystem::Store() {
    std::string owed = Owed();
    if (owed == _stored) {
        return;
    }
    if (owed.empty()) {
        UserData::Delete(Key);
    } else {
        UserData::Write(Key, owed);
    }
    _stored = std::move(owed);
}

} // namespace Tolvane
