// The gift bar of the level-complete popup.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Images.h"
#include "ui/widgets/Labels.h"

#include <functional>

namespace engine {
class CanvasGroup;
}

namespace Tolvane {

/// Fills by a random step at every won level. At 100 it opens the gift popup, and then shows what the gift
/// brought, or that it was passed up.
class GiftProgressView : public engine::Component, public IAnyGiftBoxResultListener {
public:
    /// Rolls the step and stores the new value at once, before any animation.
    void Setup(Contexts& contexts);
    /// Fills the bar; `onComplete` runs once it has settled, which at 100 is after the gift's answer.
    void Show(float delay, std::function<void()> onComplete);

    /// Its popup has closed. A pooled popup waits deaf until its next set-up, so that only the bar that
    /// opened the gift hears its answer.
    void StopListening();

    void OnAnyGiftBoxResult(GameEntity entity, const std::string& skinId, bool collected,
                            GiftBoxRewardType rewardType, int rewardAmount) override;

    engine::Ref<UiImage> Fill;
    engine::Ref<UiImage> Icon;
    engine::Ref<UiImage> IconFill;
    engine::Ref<UiImage> Frame;
    engine::Ref<engine::GameObject> Flare;
    engine::Ref<engine::Transform> ImageGroup;
    engine::Ref<UiLabel> ProgressText;
    engine::Ref<engine::CanvasGroup> ProgressTextCanvasGroup;
    engine::Asset<engine::Sprite> GiftBoxSprite;
    engine::Asset<engine::Sprite> PuzzlePieceSprite;
    engine::Asset<engine::Sprite> CoinSprite;

    ENGINE_FIELDS_AFTER(Component, Fill, Icon, IconFill, Frame, Flare, ImageGroup, ProgressText,
                        ProgressTextCanvasGroup, GiftBoxSprite, PuzzlePieceSprite, CoinSprite)

private:
    void Present(float progress);
    void CheckUnlock(int progress);

    Contexts* _contexts = nullptr;
    int _old = 0;
    int _new = 0;
    bool _isAnswered = false;
    std::function<void()> _onComplete;
    engine::Tween _bar;
    engine::Tween _answer;
    ListenerEntity<GameEntity> _listener;
};

} // namespace Tolvane
