// Paying out an area, the stars that fill chests, and the running total of everything collected.
#pragma once

#include "app/storage/StoredValueSystem.h"
#include "engine/tween/Tween.h"
#include "model/Systems.h"

namespace Tolvane {

/// Pays a collected area's income: coins, or in chest mode stars and as much experience.
class IdleAreaCollectSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleAreaCollectSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& areas) override;
};

/// Everything ever collected, coins or stars; written also at the end of the frame, with what was collected.
class TotalIdleCollectUserDataSystem : public StoredValueSystem<TotalIdleCollectComponent> {
public:
    explicit TotalIdleCollectUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Game.TotalIdleCollect", 0) {}

    void Cleanup() override { Step(); }
};

/// The star balance and the chests claimed, written together.
class IdleStarsUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleStarsUserDataSystem(Contexts& contexts);

    void Initialize() override;
    void Cleanup() override { Step(); }

private:
    void Execute(const Entities&) override;
};

/// Opens the chest once the stars cover it while the world is open. One chest waits at a time: until its
/// popup has gone, claimed or not, or the world closes before it opens.
class IdleClaimBoxSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr float PopupDelaySeconds = 1.5F;

    explicit IdleClaimBoxSystem(Contexts& contexts);

    void Cleanup() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities&) override;
    bool IsCovered() const;
    bool IsPopupShown() const;
    /// Lets the chest wait for its popup, when the stars cover it and the world is open.
    void Offer();
    void Open();
    void Release();

    /// The claimed count of the chest that waits.
    std::optional<int> _pending;
    GameEntity _popup;
    bool _isShown = false;
    engine::Tween _delay;
};

} // namespace Tolvane
