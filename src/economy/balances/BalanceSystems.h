// What a balance needs, for either kind: storing, collecting gains and counting what is spent.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "economy/balances/BalanceKinds.h"
#include "engine/core/Numbers.h"
#include "engine/render/Camera.h"
#include "model/config/CurrencyConfig.h"

#include <algorithm>
#include <optional>

namespace Tolvane {

template <class Kind>
class BalanceUserDataSystem : public StoredValueSystem<typename Kind::Balance> {
public:
    using StoredValueSystem<typename Kind::Balance>::StoredValueSystem;

    /// Only damage makes a balance negative or unreadable, and the player must not have to earn that back.
    void Initialize() override { this->Put(UserData::ReadCount(this->Key(), "balance")); }

    /// Gains are collected after this system's turn, yet must reach the disk together with what earned them.
    void Cleanup() override {
        this->Step();
        if (WithGains() != UserData::Read(this->Key(), 0)) {
            Save();
        }
    }

    /// No frame is left to collect in, so what is pending or promised goes into the balance.
    void TearDown() override {
        const int balance = WithGains();
        for (const GameEntity gain : Gains()) {
            gain.isDestroyed(true);
        }
        if (balance != this->Current()) {
            this->Put(balance);
        }
        Save();
    }

protected:
    /// What is pending or promised is stored as if it were in already, so that a kill, which runs no
    /// tear-down, loses none of it and the next start pays none of it again. A won level's reward is such a
    /// promise from its roll on, and is stored together with the progress (see IsRewardedNormalLevel).
    void Save() override { UserData::Write(this->Key(), WithGains()); }

private:
    std::vector<GameEntity> Gains() const {
        std::vector<GameEntity> gains =
            this->_contexts.game.GetGroup(ecs::MatcherOf<typename Kind::Amount>()).GetEntities();
        std::erase_if(gains, [](GameEntity gain) { return gain.isDestroyed(); });
        return gains;
    }

    /// The balance once every gain that is still to come is in.
    int WithGains() const {
        int balance = this->Current();
        for (const GameEntity gain : Gains()) {
            balance = engine::SaturatingAdd(balance, gain.Get<typename Kind::Amount>().Value);
        }
        return balance;
    }
};

/// Adds a frame's gains to the balance in one step, and sends their icons flying.
template <class Kind>
class CollectGainsSystem : public ReactiveSystem<GameEntity> {
    using Balance = typename Kind::Balance;
    using Amount = typename Kind::Amount;
    using Collected = typename Kind::Collected;

public:
    explicit CollectGainsSystem(Contexts& contexts)
        : ReactiveSystem(contexts,
                         GameMatcher::AllOf(ecs::MatcherOf<Amount>(), ecs::MatcherOf<Collected>()).Added()) {}

private:
    bool Filter(GameEntity gain) const override {
        return gain.Has<Amount>() && gain.Has<Collected>() && !gain.isDestroyed();
    }

    void Execute(const Entities& gains) override {
        GameContext& game = _contexts.game;
        int balance = game.Get<Balance>().Value;
        for (const GameEntity gain : gains) {
            const int amount = gain.Get<Amount>().Value;
            if (const std::optional<engine::Vec2> start = SourceOf(gain)) {
                const int icons = std::min(amount, _contexts.config.currency().FlyingMoneyParticles());
                game.CreateEntity().AddStartFlyingParticles(Kind::Icon, *start, icons);
            }
            balance = engine::SaturatingAdd(balance, amount);
            gain.isDestroyed(true);
        }
        game.Replace(Balance{balance});
    }

    std::optional<engine::Vec2> SourceOf(GameEntity gain) const {
        if (gain.Has<typename Kind::ScreenSource>()) {
            return gain.Get<typename Kind::ScreenSource>().Value;
        }
        // Through the camera that shows the world now: the puzzle's, or the idle world's while that is open.
        const engine::Camera* const camera = engine::Camera::FrontmostSeeing(0);
        if (gain.Has<typename Kind::WorldSource>() && camera) {
            const engine::Vec3 source = gain.Get<typename Kind::WorldSource>().Value;
            return engine::Vec2(camera->WorldToScreenPoint(source));
        }
        return std::nullopt;
    }
};

/// Spending has no operation of its own: whatever the balance lost since the last count was spent.
///
/// A spend must reach the disk with its count, in the frame's one transaction. So the count runs ahead of
/// the count's store, and both take a turn again in the clean-up pass and at tear-down, after the spenders
/// that come later in the frame, such as the idle world's, than the balance's own systems.
template <class Kind>
class CountSpendingSystem : public ReactiveSystem<GameEntity> {
    using Balance = typename Kind::Balance;
    using Spent = typename Kind::Spent;

public:
    explicit CountSpendingSystem(Contexts& contexts)
        : ReactiveSystem(contexts, ecs::MatcherOf<Balance>().Added()) {}

    void Initialize() override { _lastBalance = _contexts.game.Get<Balance>().Value; }
    void Cleanup() override { Step(); }
    void TearDown() override { Step(); }

private:
    bool Filter(GameEntity entity) const override { return entity.Has<Balance>(); }

    void Execute(const Entities&) override {
        GameContext& game = _contexts.game;
        const int balance = game.Get<Balance>().Value;
        if (balance < _lastBalance) {
            const double lost = static_cast<double>(_lastBalance) - balance;
            game.Replace(Spent{engine::SaturateToInt(game.Get<Spent>().Value + lost)});
        }
        _lastBalance = balance;
    }

    int _lastBalance = 0;
};

/// Stores what CountSpendingSystem counts; it comes after that system, and in the same passes.
template <class Kind>
class SpentUserDataSystem : public StoredValueSystem<typename Kind::Spent> {
public:
    using StoredValueSystem<typename Kind::Spent>::StoredValueSystem;

    void Cleanup() override { this->Step(); }
    void TearDown() override { this->Step(); }
};

} // namespace Tolvane
