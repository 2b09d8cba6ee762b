/*
 * Animates the chest popup: chests wiggle, open and shrink away, while their contents rise and
 * show either a skin before a turning flare or coins, which are paid at once. Setup brings a view
 * back to its closed state and has to run before a content view takes taps. A tap runs the
 * registered click actions directly until EnableRewarded; from then on they wait for a watched
 * video. Both animated views hold their tweens in fields, so that Setup and OnDisable can stop
 * them.
 */
#include "skins/chests/ChestViews.h"

#include "ads/AdService.h"
#include "economy/Payouts.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::Ease;
using engine::FromEuler;
using engine::Vec3;

namespace {

// Must not exceed WigglePause, or the first interval in ChestView::Setup could turn negative.
constexpr float WiggleOffsetMax = 0.5F;
constexpr float WigglePause = 0.5F;
constexpr float WiggleDegrees = 5;
constexpr float LidOpenDegrees = -40;
constexpr float RiseHeight = 80;
constexpr float FlareTurnSeconds = 5;

} // namespace

void ChestView::Setup() {
    const float offset = engine::Random::Shared().Range(0.0F, WiggleOffsetMax);
    ChestLid->SetLocalRotation(FromEuler(Vec3(0)));
    transform().SetLocalScale(Vec3(1));
    transform().SetLocalRotation(FromEuler(Vec3(0)));
    _wiggle.Kill();
    _open.Kill();
    const auto tilt = [this](float degrees, float seconds) {
        return tween::LocalRotate(transform(), FromEuler(Vec3(0, 0, degrees)), seconds);
    };
    // The random offset splits the pause around the wiggle and so puts the chests out of step. An
    // offset of 0.2 waits 0.3 s, wiggles for 0.8 s and waits 0.2 s; each round lasts 1.3 s
    // whatever the offset.
    _wiggle = tween::Sequence(this)
                  .AppendInterval(WigglePause - offset)
                  .Append(tilt(0, 0.1F))
                  .Append(tilt(WiggleDegrees, 0.2F))
                  .Append(tilt(-WiggleDegrees, 0.2F))
                  .Append(tilt(WiggleDegrees, 0.2F))
                  .Append(tilt(0, 0.1F))
                  .AppendInterval(offset)
                  .WithLoops(-1);
}

void ChestView::Open() {
    GameAudioContextExtenstion::CreateGameAudio(Contexts::sharedInstance().audio, OpenSfx);
    _wiggle.Kill();
    _open.Kill();
    // The wiggle may have been stopped at a tilt, so the chest first straightens for 0.2 s. The
    // punch and the lid then run together for 0.3 s, and the shrinking takes the last 0.3 s.
    _open = tween::Sequence(this)
                .Append(tween::LocalRotate(transform(), FromEuler(Vec3(0)), 0.2F))
                .Append(tween::PunchScale(transform(), Vec3(0.1F), 0.3F, 10, 1))
                .Join(tween::LocalRotate(*ChestLid, FromEuler(Vec3(LidOpenDegrees, 0, 0)), 0.3F))
                .Append(tween::Scale(transform(), 0, 0.3F));
}

void ChestView::OnDisable() {
    _wiggle.Kill();
    _open.Kill();
}

void ChestContentView::Setup(int index) {
    _index = index;
    Inside->SetLocalScale(Vec3(0));
    // Only the height is reset; the horizontal place from the layout stays.
    Inside->SetAnchoredPosition({Inside->AnchoredPosition().x, 0});
    _flareFade.Kill();
    _flareSpin.Kill();
    _rise.Kill();
    Flare->gameObject().SetActive(false);
    SkinRewardView->SetActive(false);
    CoinReward->SetActive(false);
    RewardedButton->gameObject().SetActive(false);
    RewardedButton->IsInteractable = true;
    // Cleared before adding, so that a repeated Setup does not make one tap ask for several
    // videos. The actions in `_onClick` are left alone; RemoveClickListeners clears those.
    RewardedButton->RemoveAllClickListeners();
    RewardedButton->AddClickListener({this, &ChestContentView::TriggerRewardedOpen});
    _opensOnTap = true;
    _isOpen = false;
}

void ChestContentView::OnPointerClick(const engine::PointerEvent&) {
    if (_opensOnTap) {
        RunClickAction();
    }
}

void ChestContentView::RunClickAction() {
    // The action may clear the list.
    for (const std::function<void()>& action : std::vector(_onClick)) {
        action();
    }
}

void ChestContentView::EnableRewarded() {
    _opensOnTap = false;
    // A chest that is open already gets no button.
    RewardedButton->gameObject().SetActive(!_isOpen);
}

void ChestContentView::TriggerRewardedOpen(UiButtonBase&) {
    // Blocks further taps while the video is on its way; OnVideo lifts this.
    RewardedButton->IsInteractable = false;
    // The second callback reports a failure as an unwatched video, so both ways out pass through
    // OnVideo.
    AdService::Instance().ShowRewardedVideo("chest_open", {this, &ChestContentView::OnVideo},
                                            {this, [this] { OnVideo(false); }});
}

void ChestContentView::OnVideo(bool completed) {
    // The chest may have been opened in the meantime, and its actions must not run a second time.
    if (completed && !_isOpen) {
        RunClickAction();
    }
    RewardedButton->IsInteractable = true;
}

void ChestContentView::Open() {
    _isOpen = true;
    RewardedButton->gameObject().SetActive(false);
    _rise.Kill();
    // Starts after 0.2 s, as long as ChestView::Open takes to straighten the chest. The content is
    // up at 80 by 0.4 s and back at 0 by 0.6 s, while its scale grows until 0.7 s.
    _rise = tween::Sequence(this)
                .Insert(0.2F, tween::Scale(*Inside, 1, 0.5F))
                .Insert(0.2F, tween::AnchoredMoveY(*Inside, RiseHeight, 0.2F).WithEase(Ease::OutQuad))
                .Insert(0.4F, tween::AnchoredMoveY(*Inside, 0, 0.2F).WithEase(Ease::InQuad));
}

void ChestContentView::SetSkinReward(const engine::Asset<engine::Sprite>& icon) {
    Flare->gameObject().SetActive(true);
    Flare->SetAlpha(0);
    _flareSpin.Kill();
    Flare->transform().SetLocalRotation(FromEuler(Vec3(0)));
    _flareFade.Kill();
    _flareFade = tween::Fade(*Flare, 1, 0.3F).WithDelay(0.2F);
    // One full turn takes 5 s and repeats without end, until Setup, OnDisable or another skin
    // reward kills it.
    _flareSpin = tween::LocalRotateBy(Flare->transform(), Vec3(0, 0, -360), FlareTurnSeconds)
                     .WithEase(Ease::Linear)
                     .WithLoops(-1);
    SkinRewardView->SetActive(true);
    SkinRewardView->SetIcon(icon);
}

void ChestContentView::SetCoins(int coins) {
    CoinReward->SetActive(true);
    CoinReward->SetCoins(coins);
    GameContext& game = Contexts::sharedInstance().game;
    // Each call pays, so call it once for each opened chest. The index counts from 0 and the label
    // from 1: index 0 is paid as "chest_1".
    Payouts::Pay<Coins>(game, coins, {"chest", "chest_" + std::to_string(_index + 1)},
                        engine::ScreenRect(rectTransform()).Center());
}

void ChestContentView::OnDisable() {
    _flareFade.Kill();
    _flareSpin.Kill();
    _rise.Kill();
}

ENGINE_COMPONENT(ChestView);
ENGINE_COMPONENT(CoinRewardView);
ENGINE_COMPONENT(SkinRewardView);
ENGINE_COMPONENT(BestRewardView);
ENGINE_COMPONENT(ChestContentView);

} // namespace Tolvane
