// Filling the bar towards a progress skin, and the three ways to end a full one.
#include "skins/progress/SkinProgressView.h"

#include "ads/AdService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/SkinConfig.h"
#include "services/audio/AudioRequests.h"
#include "services/localization/Localization.h"
#include "skins/SkinProgressSystems.h"
#include "skins/progress/SkinBarLook.h"

#include <cmath>

namespace Tolvane {

ENGINE_COMPONENT(SkinProgressView);

namespace tween = engine::tween;

namespace {

constexpr char VideoPlacement[] = "get_extra_skin";
constexpr char NoBreakSpace[] = "\u00A0";

} // namespace

// Also hides the whole view when there is no skin to choose, so a false result needs no further
// clean-up by the caller.
bool SkinProgressView::GetSkinData(std::shared_ptr<SkinData>& skinData) {
    skinData = SkinProgressTrack::ChooseSkin(*_contexts);
    if (!skinData) {
        gameObject().SetActive(false);
        return false;
    }
    return true;
}

// Advances the stored progress as well as preparing the view, so it belongs once to each popup.
// Without a skin it stops early with both values at 0 and `_currentSkin` null; CheckUnlock then
// goes straight on to the callback.
void SkinProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    _oldProgress = _newProgress = 0;
    _onComplete = nullptr;
    if (!GetSkinData(_currentSkin)) {
        return;
    }
    gameObject().SetActive(true);
    const ISkinConfig& config = contexts.config.skin();
    SkinBarLook::ShowLockedSkin(*Icon, *_currentSkin, config);
    Icon->transform().SetLocalScale(engine::Vec3(1));
    // A fill left from an earlier popup would go on writing its old values into the bar.
    _progressTween.Kill();

    // Setup can run again on the same view. Without the clearing, one press would call its handler
    // once for each Setup.
    GetSkinButton->RemoveAllClickListeners();
    GetSkinFreeButton->RemoveAllClickListeners();
    LoseSkinButton->RemoveAllClickListeners();
    GetSkinButton->AddClickListener({this, &SkinProgressView::GetSkin});
    GetSkinFreeButton->AddClickListener({this, &SkinProgressView::GetSkinForFree});
    LoseSkinButton->AddClickListener({this, &SkinProgressView::LoseSkin});

    // A free skin leaves a single button. Otherwise the player chooses between the video and
    // losing the skin.
    const bool isFree = SkinProgressTrack::IsFree(contexts);
    GetSkinFreeButton->gameObject().SetActive(isFree);
    GetSkinButton->gameObject().SetActive(!isFree);
    LoseSkinButton->gameObject().SetActive(!isFree);

    const SkinProgressTrack::Step step = SkinProgressTrack::Advance(contexts);
    _oldProgress = step.OldProgress;
    _newProgress = step.NewProgress;
}

// Undoes whatever an earlier full bar left behind, such as the rays, the choice, the lost text's
// fade and the swollen scales, before the fill starts from the old value.
void SkinProgressView::Show(float delay, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    Frame->SetActive(true);
    Icon->gameObject().SetActive(true);
    Fill->gameObject().SetActive(true);
    Flare->SetActive(false);
    ShowOnComplete->gameObject().SetActive(false);
    ShowOnComplete->SetAlpha(0);
    ProgressTextCanvasGroup->SetAlpha(1);
    ProgressText->transform().SetLocalScale(engine::Vec3(1));
    ImageGroup->transform().SetLocalScale(engine::Vec3(1));
    ShowProgress(float(_oldProgress));
    // The fill takes 1.5 seconds whatever the distance, so 20 to 45 moves more slowly than 0 to
    // 100. The unlock check waits for its end.
    _progressTween = tween::Value(*this, float(_oldProgress), float(_newProgress), FillSeconds,
                                  [this](float progress) { ShowProgress(progress); })
                         .WithDelay(delay)
                         .OnComplete([this] { CheckUnlock(_newProgress); });
}

// Called for each value of the fill: 42.5 reads 42 and 43.5 reads 44, while the bar itself gets
// the exact number.
void SkinProgressView::ShowProgress(float progress) {
    // Halves go to the even neighbour.
    SkinBarLook::ShowProgress(*ProgressText, *Fill, *_contexts->app.localization().value,
                              int(std::nearbyint(progress)), progress);
}

void SkinProgressView::CheckUnlock(int newProgress) {
    // Only exactly 100 counts as full. At any other value, or without a skin, the popup goes on at
    // once; at 100 the callback is held back until the player has chosen.
    if (newProgress != 100 || !_currentSkin) {
        if (_onComplete) {
            _onComplete();
        }
        return;
    }
    const ISkinConfig& config = _contexts->config.skin();
    AppAudioContextExtenstion::CreateAppAudio(_contexts->audio, config.SkinFull());
    Icon->SetMaterial(config.SkinProgressUnlockedIcon());
    // The handlers switch the buttons off at each press, so they are switched on again for this
    // choice.
    SetButtonsInteractable(true);
    ShowOnComplete->gameObject().SetActive(true);
    tween::Fade(*ShowOnComplete, 1, FadeSeconds);
    const Localization& texts = *_contexts->app.localization().value;
    // The skin's name holds together, so that a button of two lines breaks before it and not inside it:
    // "Prendre / Ville la nuit", never "Prendre Ville / la nuit".
    const std::string name = engine::ReplaceAll(texts.Item(_currentSkin->LocalizedName), " ", NoBreakSpace);
    const std::string text = texts.SkinProgressGetSkinButton(name);
    // Both buttons get the same text, since Setup has left only one of them visible.
    ButtonLabel->SetText(text);
    FreeButtonLabel->SetText(text);
    tween::Scale(*ImageGroup, GrownScale, GrowSeconds).WithEase(engine::Ease::OutElastic);
    SkinProgressTrack::Fill(*_contexts, *_currentSkin);
}

void SkinProgressView::SetButtonsInteractable(bool interactable) {
    GetSkinButton->IsInteractable = interactable;
    GetSkinFreeButton->IsInteractable = interactable;
    LoseSkinButton->IsInteractable = interactable;
}

void SkinProgressView::GetSkin(UiButtonBase&) {
    // Locked before the video is asked for, so that a second press, or a press on the losing
    // button, cannot come in between. A video that fails or is not watched to its reward unlocks
    // them again.
    SetButtonsInteractable(false);
    AdService::Instance().ShowRewardedVideo(VideoPlacement, {this, &SkinProgressView::OnVideo},
                                            {this, &SkinProgressView::OnVideoFailed});
    // The bar is empty from the press on, whatever the video brings.
    SkinProgressTrack::Reset(*_contexts);
}

void SkinProgressView::OnVideo(bool wasWatched) {
    if (wasWatched) {
        GetSkinConfirmed();
    } else {
        // The choice stays open and the popup's callback stays pending, so the player can try
        // again or let the skin go.
        SetButtonsInteractable(true);
    }
}

void SkinProgressView::GetSkinForFree(UiButtonBase&) {
    SetButtonsInteractable(false);
    // The skin is taken before the animation starts, so closing the popup during the fade does not
    // lose it.
    SkinProgressTrack::TakeForFree(*_contexts, *_currentSkin);
    ShowTaken();
}

void SkinProgressView::GetSkinConfirmed() {
    SkinProgressTrack::Take(*_contexts, *_currentSkin);
    ShowTaken();
}

void SkinProgressView::ShowTaken() {
    // Only starts the fade and returns, so the swelling runs beside it. The popup goes on half a
    // second later, when the fade ends.
    CloseChoice();
    SkinBarLook::ShowTaken(*ProgressText, *Icon, *Flare, *_contexts->app.localization().value);
}

void SkinProgressView::LoseSkin(UiButtonBase&) {
    SetButtonsInteractable(false);
    const std::string lost = _contexts->app.localization().value->SkinProgressLostLabel();
    // The old text fades out for 0.5 seconds, is replaced while unseen, and fades in for another
    // 0.5. The lost text is captured by value because the callback runs after this method has
    // returned.
    tween::Sequence(*this)
        .Append(tween::Fade(*ProgressTextCanvasGroup, 0, FadeSeconds))
        .AppendCallback([this, lost] { ProgressText->SetText(lost); })
        .Append(tween::Fade(*ProgressTextCanvasGroup, 1, FadeSeconds));
    // This fade runs beside the text's, so the popup goes on after 0.5 seconds, just as the lost
    // text begins to appear.
    CloseChoice();
    SkinProgressTrack::LetGo(*_contexts, *_currentSkin);
}

void SkinProgressView::CloseChoice() {
    tween::Fade(*ShowOnComplete, 0, FadeSeconds).OnComplete([this] {
        ShowOnComplete->gameObject().SetActive(false);
        if (_onComplete) {
            // The callback is emptied before it is called, so it runs at most once even if a
            // second closing fade ends later.
            std::exchange(_onComplete, nullptr)();
        }
    });
}

} // namespace Tolvane
