// The bar towards a progress skin on the level-complete popup of the quests, which takes the stage when full.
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

/// Like the bar of the skin popup, but the next skin is drawn at random, a full bar is stored as empty at
/// once, there is no free skin, and a large preview of the skin comes in while the player chooses.
class QuestSkinProgressView : public engine::Component {
public:
    void Setup(Contexts& contexts);
    void Show(float delay, std::function<void()> onComplete);
    /// Brings back the groups that a full bar faded out.
    void Show();
    bool GetSkinData(std::shared_ptr<SkinData>& skinData);
    void CheckUnlock(int newProgress);
    void GetSkin(UiButtonBase& button);
    void LoseSkin(UiButtonBase& button);
    void GetSkinConfirmed();

    engine::Ref<engine::Image> Fill;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> Frame;
    engine::Ref<engine::Image> SkinPreview;
    engine::Ref<engine::GameObject> Preview;
    engine::Ref<engine::GameObject> Flare;
    engine::Ref<engine::GameObject> ImageGroup;
    engine::Ref<UiLabel> ProgressText;
    engine::Ref<UiLabel> SkinDescriptionText;
    engine::Ref<UiLabel> SkinDescriptionTitleText;
    engine::Ref<UiLabel> SkinNameText;
    engine::Ref<engine::CanvasGroup> ShowOnComplete;
    engine::Ref<UiButton> GetSkinButton;
    engine::Ref<UiButton> LoseSkinButton;
    std::vector<engine::Ref<engine::CanvasGroup>> HideOnCompleteGroup;
    engine::Ref<UiImage> Emoji;
    engine::Ref<UiLabel> TitleText;
    /// The row of coin panel and bar, whose picture fades with the stage.
    engine::Ref<UiImage> HorizontalLayoutGroup;

    ENGINE_FIELDS_AFTER(Component, Fill, Icon, Frame, SkinPreview, Preview, Flare, ImageGroup, ProgressText,
                        SkinDescriptionText, SkinDescriptionTitleText, SkinNameText, ShowOnComplete,
                        GetSkinButton, LoseSkinButton, HideOnCompleteGroup, Emoji, TitleText,
                        HorizontalLayoutGroup)

private:
    static constexpr float FillSeconds = 1.5F;
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float HideSeconds = 0.4F;
    static constexpr float GrowSeconds = 1;
    static constexpr float GrownScale = 1.1F;
    static constexpr float PulseScale = 1.05F;
    static constexpr float LoseDelay = 2.5F;
    static constexpr float PreviewSize = 660;

    void OnDestroy() override;
    void ShowProgress(float progress);
    void OnVideo(bool wasWatched);
    void SetButtonsInteractable(bool interactable);
    /// Fades the popup's emoji, title and row, which give way to the preview.
    void SetStage(float alpha);
    /// Fades the stage back in and the preview and the choice away, then calls `then`.
    void CloseChoice(std::function<void()> then);
    engine::CanvasGroup& LoseGroup() const;

    Contexts* _contexts = nullptr;
    engine::Tween _progressTween;
    engine::Tween _scaleTween;
    std::shared_ptr<SkinData> _currentSkin;
    std::function<void()> _onComplete;
    int _oldProgress = 0;
    int _newProgress = 0;
};

} // namespace Tolvane
