// The popup of a lost level, and its face.
#include "ads/AdButtons.h"
#include "ads/AdService.h"
#include "app/random/RandomService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "levels/hints/LevelHintFeature.h"
#include "levels/stars/StarLevelProgressView.h"
#include "levels/views/LevelEndPopupView.h"
#include "services/localization/Localization.h"
#include "ui/widgets/BottomUiButton.h"

namespace Tolvane {

namespace tween = engine::tween;

/// Offers another try and, where the template has the buttons, a hint or a skip for a video.
class LevelFailPopupView : public LevelEndPopupView {
public:
    void AddListeners() override {
        LevelEndPopupView::AddListeners();
        if (HintNextLevelButton) {
            HintNextLevelButton->AddClickListener({this, &LevelFailPopupView::HintNextLevel});
        }
        if (SkipNextLevelButton) {
            SkipNextLevelButton->AddClickListener({this, &LevelFailPopupView::SkipNextLevel});
        }
    }

    void RemoveListeners() override {
        LevelEndPopupView::RemoveListeners();
        for (const auto& button : {HintNextLevelButton, SkipNextLevelButton}) {
            if (button) {
                button->RemoveAllClickListeners();
            }
        }
    }

    engine::Ref<UiBottomUiButton> HintNextLevelButton;
    engine::Ref<UiBottomUiButton> SkipNextLevelButton;
    /// Only the popup of star levels has the marks of the cycle.
    engine::Ref<Tolvane::StarLevelProgressView> StarLevelProgressView;

    ENGINE_FIELDS_AFTER(LevelEndPopupView, HintNextLevelButton, SkipNextLevelButton, StarLevelProgressView)

private:
    static constexpr float MarksAt = 0.2F;
    static constexpr float AssistsAt = 1.3F;
    static constexpr float ButtonAt = 1.5F;

    const char* TitlesKey() const override { return Localization::KeyLevelFailTitle; }

    void ExtendEntrance(const engine::Tween& entrance) override {
        if (StarLevelProgressView) {
            entrance.InsertCallback(MarksAt, [this] { StarLevelProgressView->Setup(false); });
        }
        for (const auto& button : {HintNextLevelButton, SkipNextLevelButton}) {
            if (button) {
                // An impatient tap must not start a video through a button that cannot be seen yet. The
                // button fades as a whole, its grey backing with its face, so that no blank slab waits.
                auto& whole = button->gameObject().RequireComponent<engine::CanvasGroup>();
                button->IsInteractable = false;
                whole.SetAlpha(0);
                entrance.InsertCallback(AssistsAt, [button] { button->IsInteractable = true; })
                    .Insert(AssistsAt, tween::Fade(whole, 1, RevealSeconds));
            }
        }
        RevealContinueButton(entrance, ButtonAt, ButtonAt + RevealSeconds);
    }

    void Continue(UiButtonBase& button) override {
        if (StarLevelProgressView) {
            StarLevelProgressView->Hide();
        }
        AdServiceUiButtonExtension::ShowInterstitial(button, "level_fail",
                                                     {this, &LevelFailPopupView::RestartLevel}, false);
    }

    void HintNextLevel() {
        RestartAfterVideo("level_hint", [this] { LevelAssists::HintAction(_contexts.game); });
    }

    void SkipNextLevel() {
        RestartAfterVideo("level_skip", [this] { _contexts.game.isSkipNextLevel(true); });
    }

    void RestartAfterVideo(const std::string& trigger, std::function<void()> grant) {
        const auto onResult = [this, grant = std::move(grant)](bool wasWatched) {
            if (wasWatched) {
                grant();
                RestartLevel();
            }
        };
        AdService::Instance().ShowRewardedVideo(trigger, {this, onResult}, {});
    }

    void RestartLevel() {
        LevelService::StartCurrentLevel();
        DestroyLinkedEntity();
    }
};
ENGINE_COMPONENT(LevelFailPopupView);

/// A face, picked anew each time it is shown, that heaves a sigh over and over.
class FailEmojiView : public engine::Component {
public:
    ENGINE_FIELDS_AFTER(Component, _image, _emojis, _squeezeInDuration, _squeezeOutDuration)

private:
    static constexpr engine::Vec3 Squeezed{1.05F, 0.95F, 1};

    void OnEnable() override {
        _image->SetSprite(RandomService::View().Element(_emojis));
        _image->SetNativeSize();
        _image->transform().SetLocalScale(engine::Vec3(1));
        _emojiSequence = tween::Sequence(this)
                             .Append(tween::Scale(_image, Squeezed, _squeezeInDuration))
                             .Append(tween::Scale(_image, 1, _squeezeOutDuration))
                             .WithLoops(tween::Endless);
    }

    void OnDisable() override { _emojiSequence.Kill(); }

    engine::Ref<engine::Image> _image;
    std::vector<engine::Asset<engine::Sprite>> _emojis;
    float _squeezeInDuration = 0;
    float _squeezeOutDuration = 0;
    engine::Tween _emojiSequence;
};
ENGINE_COMPONENT(FailEmojiView);

} // namespace Tolvane
