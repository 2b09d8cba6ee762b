// The four ways to pay for a structure's next level, and the step that raises it.
#pragma once

#include "analytics/TrackingService.h"
#include "economy/balances/BalanceKinds.h"
#include "model/Systems.h"
#include "model/config/BrevanorConfig.h"

namespace Tolvane {

namespace detail {

template <class Kind>
struct PaymentOf;

template <>
struct PaymentOf<Coins> {
    static constexpr bool InHammers = false;
    static constexpr const char* CurrencyType = "SoftCurrency";
};

template <>
struct PaymentOf<Hammers> {
    static constexpr bool InHammers = true;
    static constexpr const char* CurrencyType = "hammer";
};

} // namespace detail

/// A building paid in the balance of `Kind`; the hammer switch chooses which of the two paths serves.
template <class Kind>
class IdleUpgradeStructureWithBalanceSystem : public ReactiveSystem<GameEntity> {
    using Balance = typename Kind::Balance;
    using Payment = detail::PaymentOf<Kind>;

public:
    explicit IdleUpgradeStructureWithBalanceSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleBuyStructureUpgrade().Added()) {}

private:
    bool Filter(GameEntity building) const override {
        return _contexts.config.brevanor().EnableHammer() == Payment::InHammers && CanPay(building);
    }

    bool CanPay(GameEntity building) const {
        return building.isIdleStructureUpgradable() && _contexts.game.Has<Balance>() &&
               building.hasIdleCurrencyCosts() &&
               _contexts.game.Get<Balance>().Value >= building.idleCurrencyCosts().Value;
    }

    void Execute(const Entities& buildings) override {
        for (const GameEntity building : buildings) {
            // Each request was judged against the balance before any was charged; two in one frame may
            // together cost more than it holds.
            if (!CanPay(building)) {
                continue;
            }
            building.doIdleStructureUpgrade(true);
            const int price = building.idleCurrencyCosts().Value;
            const int balance = _contexts.game.Get<Balance>().Value - price;
            _contexts.game.Replace(Balance{balance});
            const auto& place = building.idleBuilding();
            TrackingService::Instance().TrackCurrencySpend(
                "idle_upgrade", price, balance,
                fmt::format("{}_{}_{}", place.IslandIndex, place.AreaIndex, place.BuildingIndex),
                Payment::CurrencyType);
        }
    }
};

/// Coins pay for buildings while the hammer switch is off.
using IdleUpgradeStructureWithCurrencySystem = IdleUpgradeStructureWithBalanceSystem<Coins>;
/// Hammers pay for buildings while it is on.
using IdleUpgradeStructureWithHammerSystem = IdleUpgradeStructureWithBalanceSystem<Hammers>;

/// A decoration takes a level for each `IdleAdCosts` rewarded videos watched toward it.
class IdleUpgradeStructureWithAdsSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleUpgradeStructureWithAdsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& decorations) override;
};

/// An island upgrade is paid by the rewarded video that the build panel shows before it asks; nothing is
/// charged here.
class IdleUpgradeStructureWithLevelsSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleUpgradeStructureWithLevelsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& upgrades) override;
};

/// Raises each paid structure by one level, reports it, and has every area's income recomputed, counts the
/// first day's upgrades and readies the interstitial once a frame.
class IdleUpgradeStructureSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleUpgradeStructureSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& structures) override;

    Group<GameEntity> _earning;
};

} // namespace Tolvane
