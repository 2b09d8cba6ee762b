// The status bar's button that, after a video, collects every area whose income is ready, multiplied.
#include "idle/collect/IdleCollectAllButton.h"

#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "app/time/TimeService.h"
#include "economy/Payouts.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Text.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "idle/experience/ExperienceSystems.h"
#include "model/config/IdleConfig.h"
#include "model/values/FeedbackTypes.h"
#include "services/audio/AudioRequests.h"
#include "services/localization/Localization.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

ENGINE_COMPONENT(IdleCollectAllButton);

void IdleCollectAllButton::Awake() {
    OwnEntityView::Awake();
    Button->AddClickListener({this, [this] { CollectAll(); }});
}

void IdleCollectAllButton::Link(Contexts& contexts, GameEntity entity) {
    OwnEntityView::Link(contexts, entity);
    // The multiplier label is set once per link; only the amount is refreshed afterwards.
    Multiplier->SetText(contexts.app.localization().value->IdleCollectAll(
        std::to_string(contexts.config.idle().CollectAllMultiplier())));
    entity.AddAnyIdleAreaReadyToCollectListener(this);
    entity.AddAnyIdleAreaReadyToCollectRemovedListener(this);
    entity.AddAnyIdleAreaSelectedRemovedListener(this);
    entity.AddAnyIdleCollectAllBlockListener(this);
    entity.AddAnyIdleCollectAllBlockRemovedListener(this);
    CanvasGroup->SetAlpha(0);
    // An empty `_visible` equals neither true nor false, so the `UpdateVisible` that follows runs
    // `Fade` in either case and sets `IsInteractable` to match.
    _visible.reset();
    UpdateVisible();
    UpdateAmount();
}

void IdleCollectAllButton::OnDestroy() {
    _showHideTween.Kill();
    OwnEntityView::OnDestroy();
}

// The state and the button's interactivity change at once while the alpha takes `FadeSeconds`, so
// a button fading out no longer accepts clicks. The running fade is killed first, or two tweens
// would drive the same alpha.
void IdleCollectAllButton::Fade(bool isShown) {
    _visible = isShown;
    _showHideTween.Kill();
    _showHideTween = engine::tween::Fade(*CanvasGroup, isShown ? 1 : 0, FadeSeconds);
    Button->IsInteractable = isShown;
}

void IdleCollectAllButton::UpdateVisible() {
    const bool isWanted = !_readyToCollectGroup.empty();
    if (_visible != isWanted) {
        Fade(isWanted);
    }
}

// Hides the button even though areas are still ready. When the block is removed, `UpdateVisible`
// compares the group with `_visible` again and fades it back in if any area is left.
void IdleCollectAllButton::OnAnyIdleCollectAllBlock(GameEntity) {
    if (_visible.value_or(false)) {
        Fade(false);
    }
}

// Refills `_readyToCollectBuffer` as a side effect, and `OnRewardedVideo` relies on that copy. An
// empty group gives 0.
int IdleCollectAllButton::GetTotalAmount() {
    _readyToCollectBuffer.assign(_readyToCollectGroup.begin(), _readyToCollectGroup.end());
    int total = 0;
    for (const GameEntity area : _readyToCollectBuffer) {
        total = engine::SaturatingAdd(total, area.idleAreaCurrencyGain().Value);
    }
    return total;
}

void IdleCollectAllButton::UpdateAmount() {
    Amount->SetText(fmt::format("+{}", GetTotalAmount()));
}

void IdleCollectAllButton::CollectAll() {
    AdService::Instance().ShowRewardedVideo("idle_collect_all",
                                            {this, &IdleCollectAllButton::OnRewardedVideo});
}

// A video that was not watched to its reward changes nothing, and the areas stay ready.
void IdleCollectAllButton::OnRewardedVideo(bool isWatched) {
    if (!isWatched) {
        return;
    }
    const engine::DateTime now = TimeService::Instance().UtcNow();
    const IIdleConfig& config = _contexts.config.idle();
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, config.SfxCollectArea());
    _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
    // Must come before the loop, because it fills the buffer the loop walks. The sum is taken now,
    // not at the click, so it covers exactly the areas stamped below.
    const int total = GetTotalAmount();
    // Walks the copy, since stamping an area can lead to changes in the live group.
    for (const GameEntity area : _readyToCollectBuffer) {
        area.ReplaceIdleLastCollected(now);
    }
    // The product is formed in double because it can exceed an int: a total of 1,000,000,000 times
    // 3 is 3,000,000,000, above the limit of 2,147,483,647.
    const int amount = engine::SaturateToInt(static_cast<double>(config.CollectAllMultiplier()) * total);
    GameContext& game = _contexts.game;
    const engine::Vec2 source = engine::ScreenRect(Button->rectTransform()).Center();
    if (config.UseChestSystem()) {
        GameContextExperienceExtensions::CollectExperienceAt(game, source, amount);
        // Stars are added before the tracking call, so the reported balance includes them.
        GameContextExperienceExtensions::CollectStar(game, amount);
        TrackingService::Instance().TrackCurrencyReceived("idle_all", amount, game.idleStar().Value, "",
                                                          "star");
    } else {
        Payouts::Pay<Coins>(game, amount, {"idle_all", ""}, source);
    }
    GameStateContext& state = _contexts.gameState;
    // The running total grows by the multiplied amount, not by the areas' plain income.
    state.ReplaceTotalIdleCollect(engine::SaturatingAdd(state.totalIdleCollect().Value, amount));
}

} // namespace Tolvane
