// The status bar's button that, after a video, collects every area whose income is ready, multiplied.
#pragma once

#include "engine/tween/Tween.h"
#include "idle/OwnEntityView.h"
#include "ui/widgets/Buttons.h"

#include <optional>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace Tolvane {

// Visible while at least one area is ready and has a gain, unless a block has hidden it. Listener
// calls drive both the fade and the amount; a click only asks for the video, and the payout waits
// for its result.
class IdleCollectAllButton final : public OwnEntityView,
                                   public IAnyIdleAreaReadyToCollectListener,
                                   public IAnyIdleAreaReadyToCollectRemovedListener,
                                   public IAnyIdleAreaSelectedRemovedListener,
                                   public IAnyIdleCollectAllBlockListener,
                                   public IAnyIdleCollectAllBlockRemovedListener {
public:
    static constexpr float FadeSeconds = 0.5F;

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<UiButtonBase> Button;
    engine::Ref<engine::Text> Amount;
    engine::Ref<UiLabel> Multiplier;

    ENGINE_FIELDS_AFTER(OwnEntityView, CanvasGroup, Button, Amount, Multiplier)

    void Link(Contexts& contexts, GameEntity entity) override;
    /// The income ready to collect, before the multiplier.
    int GetTotalAmount();

    void OnAnyIdleAreaReadyToCollect(GameEntity) override { OnReadyChanged(); }
    void OnAnyIdleAreaReadyToCollectRemoved(GameEntity) override { OnReadyChanged(); }
    // The end of a selection refreshes the figure only; which areas are ready decides visibility.
    void OnAnyIdleAreaSelectedRemoved(GameEntity) override { UpdateAmount(); }
    void OnAnyIdleCollectAllBlock(GameEntity) override;
    void OnAnyIdleCollectAllBlockRemoved(GameEntity) override { UpdateVisible(); }

private:
    void OnEntityCreated(GameEntity) override {}
    void Awake() override;
    void OnDestroy() override;
    void OnReadyChanged() {
        UpdateVisible();
        UpdateAmount();
    }
    void UpdateVisible();
    void UpdateAmount();
    void Fade(bool isShown);
    void CollectAll();
    void OnRewardedVideo(bool isWatched);

    // The state last asked for, not the current alpha, so a repeated request does not restart a
    // fade. Empty until the first `Fade` after linking.
    std::optional<bool> _visible;
    engine::Tween _showHideTween;
    // Membership requires the gain too, which is why `GetTotalAmount` may read it from each area
    // unchecked.
    Group<GameEntity> _readyToCollectGroup = Contexts::sharedInstance().game.GetGroup(
        GameMatcher::AllOf(GameMatcher::IdleAreaReadyToCollect(), GameMatcher::IdleAreaCurrencyGain()));
    // Areas counted by the last `GetTotalAmount`; stale until that runs again.
    std::vector<GameEntity> _readyToCollectBuffer;
};

} // namespace Tolvane
