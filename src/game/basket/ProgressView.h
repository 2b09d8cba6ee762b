// The percentage on the cup.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/UnityView.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace Tolvane::Brevanor {

/// Shows how many of the balls have been counted, and wins the level when all have. A level that is won
/// otherwise, by a skip, puts the check mark on the cup too, and a lost one fades the number out, so that no
/// lonely percentage shows between the buttons of the popup that follows.
class ProgressView final : public UnityView,
                           public IBrevanorAnyMinRingCountListener,
                           public IAnyLevelCompleteListener,
                           public IAnyLevelFailedListener {
public:
    engine::Ref<engine::Text> CountLabel;
    engine::Ref<engine::Image> CheckMark;
    engine::Ref<engine::CanvasGroup> CountIndicatorCanvasGroup;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Asset<engine::AudioClip> FullSound;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnBrevanorAnyMinRingCount(GameEntity entity, int current, int max) override;
    void OnAnyLevelComplete(GameEntity) override { Disable(); }
    void OnAnyLevelFailed(GameEntity) override;

    /// Swaps the number for a check mark, which then fades.
    void Disable();

    ENGINE_FIELDS_AFTER(UnityView, CountLabel, CheckMark, CountIndicatorCanvasGroup, CanvasGroup, FullSound)

private:
    void Awake() override;
    void ShowCheckMark(bool isShown);

    bool _isDisabled = false;
    engine::Tween _disableAnimation;
    bool _isFull = false;
};

} // namespace Tolvane::Brevanor
