/*
 * Moves the gift bar on by a random step, plays the fill, and at 100 hands over to the gift popup.
 * Setup has to come first: it rolls and stores the new value and starts listening, and Show then
 * animates from the old value to the new one. Below 100 the caller's callback runs when the fill
 * ends; at 100 it is held back until the gift box result arrives. StopListening ends both the
 * listening and the tweens, so that no pending step runs on after the popup has closed.
 */
#include "rewards/gift/GiftProgressView.h"

#include "economy/RewardDraws.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/BrevanorConfig.h"
#include "rewards/gift/GiftRewards.h"
#include "services/localization/Localization.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tolvane {

namespace tween = engine::tween;
using engine::Ease;
using engine::Vec3;

namespace {

constexpr int Full = 100;
constexpr float FillSeconds = 1.5F;
constexpr float PopScale = 1.1F;
constexpr float PopSeconds = 1;
constexpr float GiftPopupDelay = 1;
constexpr float PuzzlePopupDelay = 0.3F;
constexpr float FadeSeconds = 0.5F;

} // namespace

void GiftProgressView::Setup(Contexts& contexts) {
    _contexts = &contexts;
    Icon->transform().SetLocalScale(Vec3(1));
    IconFill->transform().SetLocalScale(Vec3(1));
    ImageGroup->SetLocalScale(Vec3(1));
    Icon->SetSprite(GiftBoxSprite);
    // Tweens left from an earlier showing are dropped, or they could write over what this set-up
    // puts in place.
    _bar.Kill();
    _answer.Kill();
    GameContext& game = contexts.game;
    const IBrevanorConfig& config = contexts.config.brevanor();
    // A stored or remote value out of all reason still leaves the bar between empty and full.
    _old = std::clamp(game.hasGiftProgress() ? game.giftProgress().Value : 0, 0, Full);
    const int step =
        RewardDraws::Amount(RandomService::Game(), config.GiftBoxMinProgress(), config.GiftBoxMaxProgress());
    // Added in 64 bits and then capped, so that a huge configured step cannot overflow. An old
    // value of 90 and a step of 15 give 105, which is stored as 100; the excess is not carried
    // over.
    _new = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_old} + step, 0, Full));
    game.ReplaceGiftProgress(_new);
    _isAnswered = false;
    // Only this showing of the bar hears the gift's answer: the idle popup in the pool stays deaf.
    _listener.Create(contexts).AddAnyGiftBoxResultListener(this);
}

void GiftProgressView::Show(float delay, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    for (UiImage* image : {&*Frame, &*Icon, &*Fill, &*IconFill}) {
        image->gameObject().SetActive(true);
    }
    Flare->SetActive(false);
    _bar.CompleteAndKill();
    // Drawn at the old value straight away, so that the bar is right during the delay as well.
    Present(static_cast<float>(_old));
    _bar = tween::Value(this, static_cast<float>(_old), static_cast<float>(_new), FillSeconds,
                        [this](float progress) { Present(progress); })
               .WithDelay(delay)
               .OnComplete([this] { CheckUnlock(_new); });
}

// Icon and IconFill take opposite shares that add up to one: at 40 the first is filled to 0.4 and
// the second to 0.6. The tween passes fractions, which the label rounds to whole numbers.
void GiftProgressView::Present(float progress) {
    const float share = progress / Full;
    ProgressText->SetText(_contexts->app.localization().value->SkinProgressProgressLabel(
        std::to_string(static_cast<int>(std::nearbyint(progress)))));
    Fill->Image->SetFillAmount(share);
    Icon->Image->SetFillAmount(share);
    IconFill->Image->SetFillAmount(1 - share);
}

void GiftProgressView::CheckUnlock(int progress) {
    // The value is capped at 100, so an exact match is enough to tell a full bar. Below it the
    // showing ends here, with no answer to wait for.
    if (progress != Full) {
        if (_onComplete) {
            _onComplete();
        }
        return;
    }
    GiftRewards::PlayRewardSound(*_contexts);
    // Kept in _bar, whose fill is over by now, so that Setup and StopListening can stop the pop
    // too. Setup also brings ImageGroup back to a scale of 1.
    _bar = tween::Scale(*ImageGroup, PopScale, PopSeconds).WithEase(Ease::OutElastic);
    _contexts->game.isWinGiftBox(true);
    // Kept in _answer, so that closing this popup within the second also cancels the opening of
    // the gift popup.
    _answer = tween::DelayedCall(this, GiftPopupDelay, [this] {
        ViewGameContextExtension::CreateGamePopup(_contexts->game, "GiftBoxPopUp");
    });
}

void GiftProgressView::OnAnyGiftBoxResult(GameEntity, const std::string& skinId, bool collected,
                                          GiftBoxRewardType rewardType, int rewardAmount) {
    // The flag lets only the first answer change the bar's look, and the listener goes with it.
    if (!std::exchange(_isAnswered, true)) {
        _listener.Destroy();
        const Localization& texts = *_contexts->app.localization().value;
        if (collected) {
            _answer =
                tween::Sequence(this)
                    .Join(tween::Scale(ProgressText->transform(), PopScale, PopSeconds)
                              .WithEase(Ease::OutElastic))
                    .Join(tween::Scale(Icon->transform(), PopScale, PopSeconds).WithEase(Ease::OutElastic));
            Flare->SetActive(true);
            ProgressText->SetText(texts.SkinProgressUnlockedLabel());
            // The whole icon shows what the gift was.
            Icon->Image->SetFillAmount(1);
            IconFill->gameObject().SetActive(false);
            switch (rewardType) {
            case GiftBoxRewardType::Coin:
                Icon->SetSprite(CoinSprite);
                ProgressText->SetText("+" + std::to_string(rewardAmount));
                break;
            case GiftBoxRewardType::Hammer:
                Icon->SetSprite(_contexts->config.brevanor().HammerSprite());
                ProgressText->SetText("+" + std::to_string(rewardAmount));
                break;
            case GiftBoxRewardType::Puzzle:
                Icon->SetSprite(PuzzlePieceSprite);
                // Falls 0.3 seconds into the one-second pop, so the puzzle popup opens while the
                // icon is still moving. No amount is written here, so the label keeps the unlocked
                // text.
                _answer.InsertCallback(PuzzlePopupDelay, [this] {
                    ViewGameContextExtension::CreateGamePopup(_contexts->game, "PuzzlePopup", true);
                });
                break;
            case GiftBoxRewardType::Skin:
                Icon->SetSprite(GiftRewards::IconOf(GiftRewards::RequireSkin(skinId)));
                break;
            default:
                break;
            }
        } else {
            auto& text = *ProgressTextCanvasGroup;
            // The wording changes while the text is invisible: half a second out, the swap, half a
            // second in.
            _answer =
                tween::Sequence(this)
                    .Append(tween::Fade(text, 0, FadeSeconds))
                    .AppendCallback([this, &texts] { ProgressText->SetText(texts.SkinProgressLostLabel()); })
                    .Append(tween::Fade(text, 1, FadeSeconds));
        }
    }
    // Runs at once, with the tweens in _answer still playing, so whatever the caller starts
    // overlaps the pop or the fade.
    if (_onComplete) {
        _onComplete();
    }
}

void GiftProgressView::StopListening() {
    _listener.Destroy();
    _bar.Kill();
    _answer.Kill();
}

ENGINE_COMPONENT(GiftProgressView);

} // namespace Tolvane
