// Filling the quest popup's bar towards a progress skin, and the two ways to end a full one.
#include "skins/quests/QuestSkinProgressView.h"

#include "ads/AdService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/SkinConfig.h"
#include "services/audio/AudioRequests.h"
#include "services/localization/Localization.h"
#include "skins/SkinProgressSystems.h"
#include "skins/SkinService.h"
#include "skins/progress/SkinBarLook.h"

#include <cmath>

namespace Tolvane {

// Runs the bar in three steps: Setup picks the skin and keeps the old and new progress, Show
// animates the bar between the two, and CheckUnlock decides what follows. Below 100 the completion
// handed to Show is called right away. At 100 the title, emoji and row give way to a preview with
// two buttons, and the completion waits until CloseChoice has faded that choice out again. Setup
// has to come before Show, which reads the contexts and the progress that Setup stored.
ENGINE_COMPONENT(QuestSkinProgressView);

namespace tween = engine::tween;

namespace {

// The list must not be empty; GetSkinData checks that before both calls.
std::string PickAtRandom(const SkinList<>& skins) {
    return skins[engine::Random::Shared().Range(0, int(skins.size()))]->Id;
}

} // namespace

// Stays with the stored current skin as long as there is one, so that progress goes on towards the
// same skin. Otherwise it draws a new one and stores it. On failure it hides the object, returns
// false and leaves `skinData` untouched.
bool QuestSkinProgressView::GetSkinData(std::shared_ptr<SkinData>& skinData) {
    GameContext& game = _contexts->game;
    std::string id = game.hasSkinProgressCurrentSkin() ? game.skinProgressCurrentSkin().Value : "";
    if (id.empty()) {
        const GameEntity previous = game.hasSkinProgressPreviousSkin()
                                        ? game.GetEntityWithSkinId(game.skinProgressPreviousSkin().Value)
                                        : GameEntity();
        const bool hasPrevious = previous && previous.hasSkinData();
        // With no usable previous skin this lets everything through; otherwise it keeps the skin
        // of the last bar from being drawn twice in a row.
        const auto others = [&](GameEntity skin) { return !hasPrevious || skin != previous; };
        // LoseSkin marks a skin as unlockable, so skins that the player gave up are drawn only
        // when no unmarked one is left. With A as the previous skin, B marked and C unmarked, C is
        // taken; once C is marked too, the draw is between B and C.
        const SkinList<> neverLetGo =
            SkinService::GetLockedSkins(SkinUnlockType::Progress, [&](GameEntity skin) {
                return others(skin) && !skin.isSkinUnlockable();
            });
        const SkinList<> locked = SkinService::GetLockedSkins(SkinUnlockType::Progress, others);
        if (!neverLetGo.empty()) {
            id = PickAtRandom(neverLetGo);
        } else if (!locked.empty()) {
            id = PickAtRandom(locked);
        } else if (hasPrevious && !previous.isSkinUnlocked()) {
            // The filled skin comes back only while it can still be won.
            id = previous.skinId().Value;
        } else {
            gameObject().SetActive(false);
            return false;
        }
        game.ReplaceSkinProgressCurrentSkin(id);
    }
    const GameEntity skin = game.GetEntityWithSkinId(id);
    // The id may come from an earlier popup, so it is checked again: without data, or with another
    // way of unlocking, the skin has no bar to show.
    if (!skin || !skin.hasSkinData() || skin.skinUnlockType().Value != SkinUnlockType::Progress) {
        gameObject().SetActive(false);
        return false;
    }
    skinData = skin.skinData().Value;
    return true;
}

void QuestSkinProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    _oldProgress = _newProgress = 0;
    _currentSkin = nullptr;
    // Without a skin both progress values stay 0, so a later Show runs from 0 to 0 and CheckUnlock
    // still calls the completion.
    if (!GetSkinData(_currentSkin)) {
        return;
    }
    gameObject().SetActive(true);
    const ISkinConfig& config = contexts.config.skin();
    SkinBarLook::ShowLockedSkin(*Icon, *_currentSkin, config);
    const auto* theme = dynamic_cast<const Brevanor::ThemeSkinData*>(_currentSkin.get());
    // A theme with a preview picture is shown at that picture's own size; anything else, including
    // a theme without one, falls back to the fixed PreviewSize.
    const engine::Asset<engine::Sprite> preview = theme ? theme->Preview : _currentSkin->Icon;
    SkinPreview->SetSprite(preview);
    Preview->rectTransform().SetSize(theme && preview ? preview->Size() : engine::Vec2(PreviewSize));
    // The preview starts at scale 0 and grows to 1 in CheckUnlock, once the bar is full.
    Preview->transform().SetLocalScale(engine::Vec3(0));
    for (engine::Transform* part :
         {&ProgressText->transform(), &Icon->transform(), &ImageGroup->transform()}) {
        part->SetLocalScale(engine::Vec3(1));
    }
    _progressTween.Kill();
    _scaleTween.Kill();

    // Old listeners go first, or a second Setup would make one click run its handler twice.
    GetSkinButton->RemoveAllClickListeners();
    LoseSkinButton->RemoveAllClickListeners();
    GetSkinButton->AddClickListener({this, &QuestSkinProgressView::GetSkin});
    LoseSkinButton->AddClickListener({this, &QuestSkinProgressView::LoseSkin});

    // Both ends of the step are kept in fields, because the stored progress is replaced below and
    // a full bar could no longer be told from an empty one.
    const SkinProgressTrack::Step step = SkinProgressTrack::Advance(contexts);
    _oldProgress = step.OldProgress;
    _newProgress = step.NewProgress;

    const Localization& texts = *contexts.app.localization().value;
    const std::string description = texts.LevelCompleteRewardDescription(_currentSkin->Type());
    SkinDescriptionText->SetText(description);
    SkinDescriptionTitleText->SetText(description);
    SkinNameText->SetText(texts.SkinProgressSkinTitle(texts.Item(_currentSkin->LocalizedName)));
    // A full bar is stored empty at once; the choice it brings waits only in this popup.
    contexts.game.ReplaceSkinProgress(_newProgress % 100);
}

void QuestSkinProgressView::Show(float delay, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    Frame->SetActive(true);
    Icon->gameObject().SetActive(true);
    Fill->gameObject().SetActive(true);
    Flare->SetActive(false);
    ShowOnComplete->gameObject().SetActive(false);
    ShowOnComplete->SetAlpha(0);
    _progressTween.Complete();
    // Drawn at once, because the tween waits for `delay` and the bar would show its former amount
    // until then.
    ShowProgress(float(_oldProgress));
    _progressTween = tween::Value(*this, float(_oldProgress), float(_newProgress), FillSeconds,
                                  [this](float progress) { ShowProgress(progress); })
                         .WithDelay(delay)
                         .OnComplete([this] { CheckUnlock(_newProgress); });
}

// Reverses the fade that CheckUnlock gives these groups; they are never deactivated here, so
// restoring their alpha is enough.
void QuestSkinProgressView::Show() {
    for (const engine::Ref<engine::CanvasGroup>& group : HideOnCompleteGroup) {
        tween::Fade(*group, 1, FadeSeconds);
    }
}

// The button's pulse loops without end and the fill calls back into this object, so both have to
// stop with it.
void QuestSkinProgressView::OnDestroy() {
    _progressTween.Kill();
    _scaleTween.Kill();
}

// The label gets a rounded number and the bar the exact one: at 42.6 the text is given 43 while
// the fill is given 42.6.
void QuestSkinProgressView::ShowProgress(float progress) {
    SkinBarLook::ShowProgress(*ProgressText, *Fill, *_contexts->app.localization().value,
                              int(std::lround(progress)), progress);
}

engine::CanvasGroup& QuestSkinProgressView::LoseGroup() const {
    return LoseSkinButton->gameObject().RequireComponent<engine::CanvasGroup>();
}

// Only exactly 100 with a skin opens the choice. In that case the completion is not called here
// but kept for GetSkinConfirmed or LoseSkin.
void QuestSkinProgressView::CheckUnlock(int newProgress) {
    if (newProgress != 100 || !_currentSkin) {
        if (_onComplete) {
            _onComplete();
        }
        return;
    }
    const ISkinConfig& config = _contexts->config.skin();
    AppAudioContextExtenstion::CreateAppAudio(_contexts->audio, config.SkinFull());
    Icon->SetMaterial(config.SkinProgressUnlockedIcon());
    GetSkinButton->IsInteractable = true;
    // The button for giving up starts invisible and inert. It fades in after LoseDelay and reacts
    // only when the fade is done, 2.5 + 0.5 = 3 seconds from here.
    LoseSkinButton->IsInteractable = false;
    LoseGroup().SetAlpha(0);
    // The swap to the choice hangs on the end of the growth, so the full bar stays in view for
    // that second before its groups fade.
    tween::Scale(*ImageGroup, GrownScale, GrowSeconds).WithEase(engine::Ease::OutElastic).OnComplete([this] {
        for (const engine::Ref<engine::CanvasGroup>& group : HideOnCompleteGroup) {
            tween::Fade(*group, 0, HideSeconds);
        }
        ShowOnComplete->gameObject().SetActive(true);
        tween::Fade(*ShowOnComplete, 1, FadeSeconds);
        SetStage(0);
        tween::Scale(*Preview, 1, FadeSeconds);
    });
    // A former pulse must end first, or two loops would set the same button's scale.
    _scaleTween.Kill();
    _scaleTween = tween::Sequence(*this)
                      .Append(tween::Scale(*GetSkinButton, PulseScale, FadeSeconds))
                      .Append(tween::Scale(*GetSkinButton, 1, FadeSeconds))
                      .WithLoops(tween::Endless);
    tween::Fade(LoseGroup(), 1, FadeSeconds).WithDelay(LoseDelay).OnComplete([this] {
        LoseSkinButton->IsInteractable = true;
    });
    // Called right away and not from a tween's callback, so it does not depend on the animation
    // reaching its end.
    SkinProgressTrack::Fill(*_contexts, *_currentSkin);
}

void QuestSkinProgressView::SetStage(float alpha) {
    tween::Fade(*TitleText, alpha, FadeSeconds);
    tween::Fade(*Emoji, alpha, FadeSeconds);
    tween::Fade(*HorizontalLayoutGroup, alpha, FadeSeconds);
}

void QuestSkinProgressView::SetButtonsInteractable(bool interactable) {
    GetSkinButton->IsInteractable = interactable;
    LoseSkinButton->IsInteractable = interactable;
}

// Both buttons are locked while the video is pending, so a second click can neither ask for
// another nor give up the skin. They are released by an unwatched video or by the second callback.
void QuestSkinProgressView::GetSkin(UiButtonBase&) {
    SetButtonsInteractable(false);
    AdService::Instance().ShowRewardedVideo("get_extra_skin", {this, &QuestSkinProgressView::OnVideo},
                                            {this, [this] { SetButtonsInteractable(true); }});
}

void QuestSkinProgressView::OnVideo(bool wasWatched) {
    if (wasWatched) {
        GetSkinConfirmed();
    } else {
        SetButtonsInteractable(true);
    }
}

// Take runs before the fade starts, so the skin does not hang on the closing animation; only the
// completion waits for it.
void QuestSkinProgressView::GetSkinConfirmed() {
    SkinProgressTrack::Take(*_contexts, *_currentSkin);
    CloseChoice([this] {
        if (_onComplete) {
            // The field is emptied before the call, so the completion runs at most once and may
            // itself lead to a new Show.
            std::exchange(_onComplete, nullptr)();
        }
    });
    SkinBarLook::ShowTaken(*ProgressText, *Icon, *Flare, *_contexts->app.localization().value);
}

void QuestSkinProgressView::LoseSkin(UiButtonBase&) {
    SetButtonsInteractable(false);
    ProgressText->SetText(_contexts->app.localization().value->SkinProgressLostLabel());
    CloseChoice([this] {
        // CheckUnlock left ImageGroup at 1.1, so the parts return to their normal size once the
        // choice has gone.
        for (engine::Transform* part :
             {&ProgressText->transform(), &Icon->transform(), &ImageGroup->transform()}) {
            part->SetLocalScale(engine::Vec3(1));
        }
        if (_onComplete) {
            std::exchange(_onComplete, nullptr)();
        }
    });
    // This mark puts the skin behind the unmarked ones in GetSkinData's next draw. It is set at
    // once, without waiting for the fade.
    _contexts->game.GetEntityWithSkinId(_currentSkin->Id).isSkinUnlockable(true);
}

// The fades run side by side, and `then` follows after the choice has faded and its object is
// inactive. The buttons are not enabled again here; the next full bar does that in CheckUnlock.
void QuestSkinProgressView::CloseChoice(std::function<void()> then) {
    _scaleTween.Kill();
    Show();
    SetStage(1);
    tween::Scale(*Preview, 0, FadeSeconds);
    tween::Fade(LoseGroup(), 0, FadeSeconds);
    tween::Fade(*ShowOnComplete, 0, FadeSeconds).OnComplete([this, then = std::move(then)] {
        ShowOnComplete->gameObject().SetActive(false);
        then();
    });
}

} // namespace Tolvane
