// The rows of decorations and island upgrades, whose levels are paid for with rewarded videos.
#include "idle/build/IdleDecorationUiView.h"

#include "ads/AdService.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/PerRun.h"
#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

// Drives the two kinds of row whose buy button plays a rewarded video. Linking adds listeners on
// top of those of the base row, and unlinking takes them off in the reverse order of the classes.
// A tap passes the structure and a plain function to the ad callback, so paying needs nothing from
// the row. A decoration is paid by counting the video, an island upgrade by requesting a level.
// The area's progress comes in separately through SetDecorationProgress.
ENGINE_COMPONENT(IdleDecorationUiView);
ENGINE_COMPONENT(IdleIslandUpgradeUiView);

namespace {

std::string Progress(int progress, int goal) {
    return fmt::format("{} / {}", progress, goal);
}

/// Decorations and island upgrades have a picture for every level.
constexpr int UncappedIcon = std::numeric_limits<int>::max();

// A goal of 0 or less gives a full bar and avoids the division; 3 of 12 gives 0.25. The result is
// not clamped, so progress beyond the goal gives more than 1.
float Share(int progress, int goal) {
    return goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1;
}

/// Owns the rewards of the videos that rows ask for, for the whole run, so that a reward is paid whatever
/// became of its row.
class IdleVideoRewards : public engine::Tracked {
public:
    static IdleVideoRewards& Instance() {
        static engine::PerRun<IdleVideoRewards> rewards;
        return *rewards;
    }
};

} // namespace

// The base goes first: its Link sets the buy button from the upgradable flag alone, and
// UpdateAffordable then narrows that to structures that are unlockable too.
void IdleVideoStructureUiView::Link(Contexts& contexts, GameEntity entity) {
    IdleStructureUiView::Link(contexts, entity);
    entity.AddIdleStructureUnlockableListener(this);
    entity.AddIdleStructureUnlockableRemovedListener(this);
    UpdateAffordable();
}

// Own listeners go before the base call, while the linked entity is still at hand. The has-checks
// let this run again after an earlier Unlink, as when OnDestroyed is followed by OnDestroy.
void IdleVideoStructureUiView::Unlink() {
    if (const GameEntity entity = _linkedEntity) {
        if (entity.hasIdleStructureUnlockableListener()) {
            entity.RemoveIdleStructureUnlockableListener(this);
        }
        if (entity.hasIdleStructureUnlockableRemovedListener()) {
            entity.RemoveIdleStructureUnlockableRemovedListener(this);
        }
    }
    IdleStructureUiView::Unlink();
}

void IdleVideoStructureUiView::UpdateAffordable() {
    const GameEntity entity = _linkedEntity;
    // Both flags are needed. A structure that is unlockable but not upgradable shows the lock and
    // no button.
    const bool isOpen = entity.isIdleStructureUnlockable() && entity.isIdleStructureUpgradable();
    BuyButton->gameObject().SetActive(isOpen);
    if (Lock) {
        Lock->SetActive(!isOpen);
    }
}

void IdleVideoStructureUiView::OnBuy() {
    const GameEntity structure = _linkedEntity;
    if (!structure) {
        return;
    }
    // The indices stay counted from 0 here, unlike in the icon names: island 0, area 2, index 1
    // gives "0_2_1".
    const auto [island, area, index] = Place();
    const AdCallParameters parameters{Trigger(), fmt::format("{}_{}_{}", island, area, index)};
    // Reward() is resolved now, at the tap, so the callback captures a function and an entity but
    // not this row. The entity is tested again when the video ends, because the game may have
    // dropped it meanwhile; an unwatched video pays nothing.
    AdService::Instance().ShowRewardedVideo(parameters,
                                            {IdleVideoRewards::Instance(),
                                             [structure, reward = Reward()](bool isWatched) {
                                                 if (isWatched && structure) {
                                                     reward(structure);
                                                 }
                                             }},
                                            {});
}

void IdleDecorationUiView::Link(Contexts& contexts, GameEntity entity) {
    IdleVideoStructureUiView::Link(contexts, entity);
    entity.AddIdleStructureAdsWatchedListener(this);
    entity.AddIdleAdCostsListener(this);
}

void IdleDecorationUiView::Unlink() {
    if (const GameEntity entity = _linkedEntity) {
        if (entity.hasIdleStructureAdsWatchedListener()) {
            entity.RemoveIdleStructureAdsWatchedListener(this);
        }
        if (entity.hasIdleAdCostsListener()) {
            entity.RemoveIdleAdCostsListener(this);
        }
    }
    IdleVideoStructureUiView::Unlink();
}

std::array<int, 3> IdleDecorationUiView::Place() const {
    const auto& place = _linkedEntity.idleDecoration();
    return {place.IslandIndex, place.AreaIndex, place.DecorationIndex};
}

void IdleDecorationUiView::UpdateLevel() {
    if (_linkedEntity.hasIdleStructureLevel() && _linkedEntity.hasIdleStructureMaxLevel()) {
        const auto [island, area, index] = Place();
        // File names count places from 1. Island 0, area 1, decoration 2 at level 3 of 5 asks for
        // "Decorations-1/Decoration_1_2_3_4"; at level 5 the last number stays 5.
        Icon->SetSprite(LoadIcon(fmt::format("Decorations-{}/Decoration_{}_{}_{}_{}", island + 1, island + 1,
                                             area + 1, index + 1, NextIconLevel(UncappedIcon))));
    }
}

// The panel supplies these numbers for the whole area, so they do not follow this decoration's own
// level.
void IdleDecorationUiView::SetDecorationProgress(int progress, int goal) {
    Level->SetText(Progress(progress, goal));
    LevelProgress->SetFillAmount(Share(progress, goal));
}

void IdleDecorationUiView::AddWatchedVideo(GameEntity structure) {
    // A structure without the component has had no video yet, so its first one stores 1. The level
    // is not touched here.
    const int watched =
        structure.hasIdleStructureAdsWatched() ? structure.idleStructureAdsWatched().Value : 0;
    structure.ReplaceIdleStructureAdsWatched(watched + 1);
}

void IdleIslandUpgradeUiView::Link(Contexts& contexts, GameEntity entity) {
    IdleVideoStructureUiView::Link(contexts, entity);
    entity.AddIdleLevelCostsListener(this);
}

void IdleIslandUpgradeUiView::Unlink() {
    if (const GameEntity entity = _linkedEntity; entity && entity.hasIdleLevelCostsListener()) {
        entity.RemoveIdleLevelCostsListener(this);
    }
    IdleVideoStructureUiView::Unlink();
}

std::array<int, 3> IdleIslandUpgradeUiView::Place() const {
    const auto& place = _linkedEntity.idleIslandUpgrade();
    return {place.IslandIndex, place.AreaIndex, place.IslandUpgradeIndex};
}

// Unlike a decoration, this row runs the base update too: its level label shows its own level, and
// the area's progress has a label and bar of its own.
void IdleIslandUpgradeUiView::UpdateLevel() {
    IdleVideoStructureUiView::UpdateLevel();
    if (_linkedEntity.hasIdleStructureLevel() && _linkedEntity.hasIdleStructureMaxLevel()) {
        const auto [island, area, index] = Place();
        Icon->SetSprite(LoadIcon(fmt::format("IslandUpgrades-{}/IslandUpgrade_{}_{}_{}_{}", island + 1,
                                             island + 1, area + 1, index + 1, NextIconLevel(UncappedIcon))));
    }
}

void IdleIslandUpgradeUiView::SetDecorationProgress(int progress, int goal) {
    LevelCostProgress->SetText(Progress(progress, goal));
    LevelCostProgressImage->SetFillAmount(Share(progress, goal));
}

void IdleIslandUpgradeUiView::BuyLevel(GameEntity structure) {
    // Checked again at payment, since the structure may have reached its last level while the
    // video played. The flag set below only asks for the upgrade; the level is not raised here.
    if (structure.isIdleStructureUpgradable()) {
        structure.doIdleBuyStructureUpgrade(true);
    }
}

} // namespace Tolvane
