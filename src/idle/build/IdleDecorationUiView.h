// The rows of decorations and island upgrades, whose levels are paid for with rewarded videos.
#pragma once

#include "idle/build/IdleStructureUiView.h"

namespace Tolvane {

/// What both rows share: the lock, the area's progress, and the video that pays.
class IdleVideoStructureUiView : public IdleStructureUiView,
                                 public IIdleStructureUnlockableListener,
                                 public IIdleStructureUnlockableRemovedListener {
public:
    engine::Ref<engine::GameObject> Lock;

    ENGINE_FIELDS_AFTER(IdleStructureUiView, Lock)

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void OnIdleStructureUnlockable(GameEntity) override { UpdateAffordable(); }
    void OnIdleStructureUnlockableRemoved(GameEntity) override { UpdateAffordable(); }

protected:
    /// The placement of the video, and the structure's place as "island_area_index", counted from 0.
    virtual const char* Trigger() const = 0;
    virtual std::array<int, 3> Place() const = 0;
    /// What pays the structure for one watched video. It is handed the entity, not this row: the panel is
    /// rebuilt while a video plays, and the row that asked may be gone when the reward comes.
    using Rewarder = void (*)(GameEntity structure);
    virtual Rewarder Reward() const = 0;
    void OnBuy() override;

private:
    void UpdateAffordable();
};

class IdleDecorationUiView final : public IdleVideoStructureUiView,
                                   public IIdleStructureAdsWatchedListener,
                                   public IIdleAdCostsListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void SetDecorationProgress(int progress, int goal) override;
    void OnIdleStructureAdsWatched(GameEntity, int) override {}
    void OnIdleAdCosts(GameEntity, int) override {}

private:
    /// Only the icon: the level label keeps the area's progress.
    void UpdateLevel() override;
    const char* Trigger() const override { return "idle_decoration"; }
    std::array<int, 3> Place() const override;
    Rewarder Reward() const override { return &AddWatchedVideo; }
    static void AddWatchedVideo(GameEntity structure);
};

class IdleIslandUpgradeUiView final : public IdleVideoStructureUiView, public IIdleLevelCostsListener {
public:
    engine::Ref<engine::Text> LevelCostProgress;
    engine::Ref<engine::Image> LevelCostProgressImage;

    ENGINE_FIELDS_AFTER(IdleVideoStructureUiView, LevelCostProgress, LevelCostProgressImage)

    void Link(Contexts& contexts, GameEntity entity) override;
    void Unlink() override;
    void SetDecorationProgress(int progress, int goal) override;
    void OnIdleLevelCosts(GameEntity, int) override {}

private:
    void UpdateLevel() override;
    const char* Trigger() const override { return "idle_island"; }
    std::array<int, 3> Place() const override;
    Rewarder Reward() const override { return &BuyLevel; }
    /// Only while the structure can still take a level.
    static void BuyLevel(GameEntity structure);
};

} // namespace Tolvane
