// The systems of coins and of hammers, with their keys.
#include "economy/CurrencyFeature.h"

#include "analytics/TrackingService.h"
#include "app/assets/Assets.h"
#include "economy/balances/BalanceSystems.h"
#include "economy/balances/GainReports.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

namespace {

/// A stored number that analytics also keeps as a user property.
template <class Stored>
class Reported : public Stored {
public:
    Reported(Contexts& contexts, const char* key, const char* property)
        : Stored(contexts, key), _property(property) {}

    // Reports after the base has initialized, so the property carries the stored number from the
    // start of a session, even if nothing is saved in it.
    void Initialize() override {
        Stored::Initialize();
        Report();
    }

private:
    // Overrides the base's virtual method, so a save started by the base comes through here and
    // the property follows the stored number.
    void Save() override {
        Stored::Save();
        Report();
    }

    void Report() {
        // `this->` is needed because the base depends on a template parameter, and the compiler
        // would not look there for a bare `Current`.
        TrackingService::Instance().SetFirebaseUserProperty(_property, std::to_string(this->Current()));
    }

    // Not owned: the text must outlive the system, as the string literals passed below do.
    const char* _property;
};

class InitializeFlyingCurrencySystem : public System {
public:
    using System::System;

    void Initialize() override {
        ViewGameContextExtension::CreateGameCanvasView(_contexts.game, "FlyingCurrency", true);
    }
};

// The key names the stored balance, so under another key the coins already stored would not be
// found.
class CurrencyUserDataSystem : public Reported<BalanceUserDataSystem<Coins>> {
public:
    explicit CurrencyUserDataSystem(Contexts& contexts)
        : Reported(contexts, "Game.Currency", "coin_balance") {}
};

class TotalCurrencySpentUserDataSystem : public Reported<SpentUserDataSystem<Coins>> {
public:
    explicit TotalCurrencySpentUserDataSystem(Contexts& contexts)
        : Reported(contexts, "Game.CurrencySpent", "total_coins_spent") {}
};

/// The first-time reward counts as given only once hammers were really paid, so it is stored with them.
class HammerUserDataSystem : public BalanceUserDataSystem<Hammers> {
public:
    explicit HammerUserDataSystem(Contexts& contexts) : BalanceUserDataSystem(contexts, "Game.Hammer") {}

    void Initialize() override {
        BalanceUserDataSystem::Initialize();
        // Reads as false when nothing has been stored yet.
        _contexts.game.isFirstHammerRewarded(UserData::Read(FirstRewardKey, false));
    }

private:
    static constexpr const char* FirstRewardKey = "Game.FirstHammerRewarded";

    // Setting the flag alone stores nothing; it is written the next time the balance is saved.
    void Save() override {
        BalanceUserDataSystem::Save();
        UserData::Write(FirstRewardKey, _contexts.game.isFirstHammerRewarded());
    }
};

// Derives from the store directly and not through `Reported`, so spent hammers are not sent as a
// user property.
class TotalHammerSpentUserDataSystem : public SpentUserDataSystem<Hammers> {
public:
    explicit TotalHammerSpentUserDataSystem(Contexts& contexts)
        : SpentUserDataSystem(contexts, "Game.HammerSpent") {}
};

using CollectCurrencySystem = CollectGainsSystem<Coins>;
using CollectHammerSystem = CollectGainsSystem<Hammers>;
using TotalCurrencySpentSystem = CountSpendingSystem<Coins>;
using TotalHammerSpentSystem = CountSpendingSystem<Hammers>;

} // namespace

CurrencyFeature::CurrencyFeature(Contexts& contexts) {
    Add<InitializeFlyingCurrencySystem>(contexts);
    Add<GainReportsUserDataSystem>(contexts);
    Add<CurrencyUserDataSystem>(contexts);
    Add<CollectCurrencySystem>(contexts);
    // The count before its store, so that a spend is stored in the frame of the balance that it lowered.
    Add<TotalCurrencySpentSystem>(contexts);
    Add<TotalCurrencySpentUserDataSystem>(contexts);
}

// The same order as for coins: spending is counted before the total is stored.
HammerFeature::HammerFeature(Contexts& contexts) {
    Add<HammerUserDataSystem>(contexts);
    Add<CollectHammerSystem>(contexts);
    Add<TotalHammerSpentSystem>(contexts);
    Add<TotalHammerSpentUserDataSystem>(contexts);
}

namespace Brevanor {

class InitializeCurrencyFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override {
        _contexts.config.ReplaceCurrencyConfig(
            Assets::Require<PrefabCurrencyConfig>(true, "Brevanor CurrencyConfig"));
    }
};

// The configuration comes first, so that it is in place before the shared systems initialize.
CurrencyFeature::CurrencyFeature(Contexts& contexts) {
    Add<InitializeCurrencyFeatureSystem>(contexts);
    // The qualified name matters: inside this namespace a bare `CurrencyFeature` is this class,
    // which would then add itself without end.
    Add<Tolvane::CurrencyFeature>(contexts);
}

} // namespace Brevanor

} // namespace Tolvane
