/*
 * Shows the lives and their timer, and gives a life for a watched video. Both views follow the
 * life held in the game context: the counter runs its label from the number on display to the new
 * one, while the popup opens or closes its offer. The popup's reward is written back to that same
 * life, so both hear of it as they would of any other change.
 */
#include "challenges/lives/LifeViews.h"

#include "ads/AdService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "services/localization/Localization.h"

#include <cmath>
#include <fmt/format.h>

namespace Tolvane {

namespace tween = engine::tween;

ENGINE_COMPONENT(LifeUiView);
ENGINE_COMPONENT(LifeStorePopupView);

namespace {

const Localization& Texts() {
    return *Contexts::sharedInstance().app.localization().value;
}

} // namespace

// --- The counter ---

void LifeUiView::Awake() {
    _gameListener.Create().AddAnyLifeListener(this);
    _gameListener->AddAnyLifeTimerListener(this);
    const GameContext& game = Contexts::sharedInstance().game;
    // Without a life yet, _shownCount stays empty, and the first value to arrive is shown as it
    // is, with no count up from zero.
    if (game.hasLife()) {
        _shownCount = game.life().Value;
        LifeLabel->SetText(Texts().LifeAmount(std::to_string(*_shownCount)));
    }
    ShowTimer();
}

void LifeUiView::OnDisable() {
    // Both tweens work on this component's label and icon, so neither may run on while it is
    // disabled.
    _countTween.Kill();
    _pulseTween.Kill();
}

void LifeUiView::OnAnyLife(GameEntity, int value) {
    if (ParticleSystem) {
        ParticleSystem->Stop();
        ParticleSystem->Play();
    }
    // Two counts at once would fight over the label. The new one starts from the number on
    // display: a count from 2 to 5 stopped at 3 by a new value of 6 goes on from 3 to 6.
    _countTween.Kill();
    const float from = static_cast<float>(_shownCount.value_or(value));
    // The cast drops the fraction, so going up 3.7 still shows 3, while going down from 5 to 4
    // shows 4 at the first step below 5.
    _countTween = tween::Value(this, from, static_cast<float>(value), CountSeconds,
                               [this](float count) { ShowCount(static_cast<int>(count)); });
    if (!Contexts::sharedInstance().game.hasLifeTimer()) {
        ShowTimer();
    }
}

void LifeUiView::ShowCount(int count) {
    // The tween calls this far more often than the whole number changes; returning here keeps it
    // to one pulse and one new text per number.
    if (_shownCount == count) {
        return;
    }
    // Compared before _shownCount is overwritten. Losses and the first number shown do not pulse.
    if (_shownCount && count > *_shownCount) {
        _pulseTween.Kill();
        _pulseTween = tween::Sequence(this)
                          .Append(tween::Scale(*Icon, PulseScale, PulseUpSeconds))
                          .Append(tween::Scale(*Icon, 1, PulseDownSeconds));
    }
    _shownCount = count;
    LifeLabel->SetText(Texts().LifeAmount(std::to_string(count)));
}

void LifeUiView::OnAnyLifeTimer(GameEntity, float) {
    ShowTimer();
}

void LifeUiView::ShowTimer() {
    const GameContext& game = Contexts::sharedInstance().game;
    if (!game.hasLifeTimer()) {
        TimerLabel->SetText(Texts().LifeStoreGetButtonTitleFull());
        return;
    }
    // Rounded up, so the label reaches 00:00 only when no time is left: 124.2 gives 125, shown as
    // 02:05, and 0.3 still shows 00:01. A negative rest counts as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(game.lifeTimer().Value, 0.0F)));
    constexpr int SecondsPerMinute = 60;
    constexpr int MinutesPerHour = 60;
    TimerLabel->SetText(Texts().LifeCooldown(
        fmt::format("{:02}:{:02}", seconds / SecondsPerMinute % MinutesPerHour, seconds % SecondsPerMinute)));
}

// --- The store ---

void LifeStorePopupView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiPopup::Link(contexts, entity);
    entity.AddAnyLifeListener(this);
    if (_contexts.game.hasLife()) {
        OnAnyLife(_contexts.game.lifeEntity(), _contexts.game.life().Value);
    }
}

void LifeStorePopupView::AddListeners() {
    GetButton->AddClickListener({this, &LifeStorePopupView::Get});
}

void LifeStorePopupView::RemoveListeners() {
    GetButton->RemoveClickListener({this, &LifeStorePopupView::Get});
}

void LifeStorePopupView::OnAnyLife(GameEntity, int value) {
    // The comparison is strict: 4 lives leave the offer open, 5 close it.
    const bool isPlenty = value > MostLivesOffered;
    GetButton->Style = isPlenty ? UiButtonStyle::Button : UiButtonStyle::Accent2;
    GetButton->IsInteractable = !isPlenty;
    // While the lives are plenty the button reads as unavailable, not merely deaf to the finger.
    GetButton->GetUiElement().SetIsEnabled(!isPlenty);
    FullLabel->Label->SetEnabled(isPlenty);
    LifeCanvas->SetAlpha(isPlenty ? 0 : 1);
    GetButton->UpdateState();
}

void LifeStorePopupView::Get(UiButtonBase&) {
    // Locked until the video reports back, so that a second tap cannot ask for another one
    // meanwhile.
    GetButton->IsInteractable = false;
    GetButton->UpdateState();
    const auto onResult = [this](bool wasWatched) {
        GameContext& game = _contexts.game;
        if (wasWatched && game.hasLife()) {
            game.ReplaceLife(game.life().Value + 1);
            // The gained life may be the one that makes them plenty: 4 becomes 5 and the timer
            // goes, while 3 becomes 4 and it runs on.
            if (game.life().Value > MostLivesOffered && game.hasLifeTimer()) {
                game.RemoveLifeTimer();
            }
        }
        // The life that follows decides whether the button stays.
        GetButton->IsInteractable = true;
        GetButton->UpdateState();
    };
    // Both callbacks end in onResult, so the button is given back even when no video could be
    // shown.
    AdService::Instance().ShowRewardedVideo("get_life", {this, onResult},
                                            {this, [onResult] { onResult(false); }});
}

} // namespace Tolvane
