// The bar on the level-complete popup that fills towards the next progress skin.
#pragma once

#include "engine/tween/Tween.h"
#include "model/values/SkinData.h"
#include "ui/widgets/Buttons.h"

#include <functional>
#include <memory>

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace Tolvane {

/// Each popup adds a step to the bar. A full bar offers its skin for a video, once for free, or lets it go
/// to the skin screen. The model is changed at each step, before the animation shows it.
class SkinProgressView : public engine::Component {
public:
    /// Chooses the skin and advances the bar; hides the view when there is no skin to offer.
    void Setup(Contexts& contexts);
    /// Fills the bar from its old to its new value after `delay`, and calls `onComplete` once the bar has
    /// stopped below 100, or once the player has chosen at 100.
    void Show(float delay, std::function<void()> onComplete);
    bool GetSkinData(std::shared_ptr<SkinData>& skinData);
    void CheckUnlock(int newProgress);
    void GetSkin(UiButtonBase& button);
    void GetSkinForFree(UiButtonBase& button);
    void LoseSkin(UiButtonBase& button);
    void GetSkinConfirmed();

    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> Frame;
    engine::Ref<engine::GameObject> Flare;
    engine::Ref<engine::GameObject> ImageGroup;
    engine::Ref<UiLabel> ProgressText;
    engine::Ref<UiLabel> ButtonLabel;
    engine::Ref<UiLabel> FreeButtonLabel;
    engine::Ref<engine::CanvasGroup> ShowOnComplete;
    engine::Ref<engine::CanvasGroup> ProgressTextCanvasGroup;
    engine::Ref<UiButton> GetSkinButton;
    engine::Ref<UiButton> GetSkinFreeButton;
    engine::Ref<UiButton> LoseSkinButton;

    ENGINE_FIELDS_AFTER(Component, Fill, Icon, Frame, Flare, ImageGroup, ProgressText, ButtonLabel,
                        FreeButtonLabel, ShowOnComplete, ProgressTextCanvasGroup, GetSkinButton,
                        GetSkinFreeButton, LoseSkinButton)

private:
    static constexpr float FillSeconds = 1.5F;
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float GrowSeconds = 1;
    static constexpr float GrownScale = 1.1F;

    void OnDestroy() override { _progressTween.Kill(); }
    void ShowProgress(float progress);
    void SetButtonsInteractable(bool interactable);
    void OnVideo(bool wasWatched);
    void OnVideoFailed() { SetButtonsInteractable(true); }
    /// Fades the choice away and then lets the popup go on.
    void CloseChoice();
    void ShowTaken();

    Contexts* _contexts = nullptr;
    engine::Tween _progressTween;
    std::shared_ptr<SkinData> _currentSkin;
    std::function<void()> _onComplete;
    int _oldProgress = 0;
    int _newProgress = 0;
};

} // namespace Tolvane
