// Coins and hammers work alike. These name the components of each, so that the code exists once.
#pragma once

#include "model/Contexts.h"

namespace Tolvane {

// A gain is an entity with Collectable and Amount. With Collected it is added to the balance in this frame
// or the next. Without, it is only promised: see LevelEndReward.

struct Coins {
    using Balance = CurrencyComponent;
    using Spent = TotalCurrencySpentComponent;
    using Collectable = CollectableCurrencyComponent;
    using Collected = CurrencyCollectedComponent;
    using Amount = CurrencyAmountComponent;
    using ScreenSource = CurrencySourceScreenComponent;
    using WorldSource = CurrencySourceWorldComponent;
    static constexpr FlyingParticleType Icon = FlyingParticleType::Currency;
    /// The currency type of its receipts in analytics.
    static constexpr const char* ReportedAs = "SoftCurrency";
};

struct Hammers {
    using Balance = HammerComponent;
    using Spent = TotalHammerSpentComponent;
    using Collectable = CollectableHammerComponent;
    using Collected = HammerCollectedComponent;
    using Amount = HammerAmountComponent;
    using ScreenSource = HammerSourceScreenComponent;
    using WorldSource = HammerSourceWorldComponent;
    static constexpr FlyingParticleType Icon = FlyingParticleType::Hammer;
    static constexpr const char* ReportedAs = "hammer";
};

template <class Kind>
GameEntity CreateGain(GameContext& context, int amount, bool isCollected) {
    const GameEntity gain = context.CreateEntity();
    gain.Set<typename Kind::Collectable>(true);
    gain.Set<typename Kind::Collected>(isCollected);
    gain.Replace(typename Kind::Amount{amount});
    return gain;
}

} // namespace Tolvane
