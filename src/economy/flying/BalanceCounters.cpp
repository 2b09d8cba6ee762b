// Counting, pulsing and fading.
#include "economy/flying/BalanceCounters.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Text.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "model/config/CurrencyConfig.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {

namespace tween = engine::tween;

// Shows a balance as a number that either jumps to a new value or counts towards it while icons
// are in the air. A balance event reaches Follow, which chooses between CountUp and StopCounting;
// both write through ShowValue, so text and sound depend on the same remembered value. While
// enabled, a counter also offers its icon's position as the target for flights of its kind.
// Counting, pulsing and fading run as separate tweens, which are all brought to an end when the
// counter is disabled.
ENGINE_COMPONENT(CurrencyUiView);
ENGINE_COMPONENT(HammerUiView);

namespace {

constexpr float FadeSeconds = 0.3F;
constexpr float LingerSeconds = 0.5F;
constexpr float PulseScale = 1.1F;
constexpr float SwellSeconds = 0.2F;
constexpr float ShrinkSeconds = 0.1F;
constexpr double SecondsBetweenChimes = 0.14;

/// About when the first icon of a flight lands.
float FirstArrival(const ICurrencyConfig& config) {
    // A duration of 1 and a delay of 0.2 give 0.6; the lower limit keeps a long delay from giving
    // a negative time.
    return std::max(config.FlyingMoneyDuration() - 2 * config.FlyingMoneyDelay(), 0.0F);
}

} // namespace

void CurrencyUiView::Awake() {
    // The base creates the listener entity, so it has to run before a listener is added. The
    // present balance is then fetched by hand, and as no value has been shown yet, it appears at
    // once and without a chime.
    BalanceCounter::Awake();
    _gameListener->AddAnyCurrencyListener(this);
    if (_contexts.game.hasCurrency()) {
        Follow(_contexts.game.currency().Value);
    }
}

void HammerUiView::Awake() {
    BalanceCounter::Awake();
    _gameListener->AddAnyHammerListener(this);
    if (_contexts.game.hasHammer()) {
        Follow(_contexts.game.hammer().Value);
    }
}

void BalanceCounter::Awake() {
    _gameListener.Create();
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
}

void BalanceCounter::OnEnable() {
    if (_gameListener->isEnabled()) {
        _gameListener->AddTargetFlyingParticles(_kind, [this] { return GetPosition(); });
    }
}

void BalanceCounter::OnDisable() {
    if (_gameListener->hasTargetFlyingParticles()) {
        _gameListener->RemoveTargetFlyingParticles();
    }
    // Whatever was under way ends now, so that nothing half done shows when the counter comes back.
    if (_tween.IsActive()) {
        // This may start a fade-out, so it has to come before the fade is completed below.
        StopCounting();
    }
    _scaleSequence.Complete();
    _fadeTween.Complete();
}

void BalanceCounter::Follow(int balance) {
    _balance = balance;
    // CollectGainsSystem creates the flight's entity before it replaces the balance, so a gain
    // with icons finds the group filled. Without a flight, as with ordinary spending, the number
    // jumps.
    if (IsActiveAndEnabled() && _currentValue && !_flyingParticlesGroup.empty()) {
        CountUp();
    } else {
        StopCounting();
    }
}

void BalanceCounter::CountUp() {
    const ICurrencyConfig& config = _contexts.config.currency();
    // Starting from the number on show lets a second gain take over a running count without a
    // jump. From 100 to 105, a share of 0.4 shows 102.
    const double from = *_currentValue;
    const double gain = _balance - from;
    const auto showShare = [this, from, gain](float share) {
        const int value = engine::SaturateToInt(from + gain * share);
        // Compared before ShowValue, which overwrites the value this test needs.
        if (value > *_currentValue) {
            Pulse();
        }
        ShowValue(value);
    };
    _tween.Kill();
    SetVisible(true);
    _tween = tween::Value(this, 0.0F, 1, gain == 1 ? FirstArrival(config) : config.FlyingMoneyDuration(),
                          showShare)
                 .OnComplete([this] { SetVisible(_stayVisibleAfterGain); });
}

void BalanceCounter::StopCounting() {
    if (_tween.IsActive()) {
        _tween.Kill();
        SetVisible(_stayVisibleAfterGain);
    }
    ShowValue(_balance);
}

void BalanceCounter::ShowValue(int value) {
    if (_currentValue && value > *_currentValue) {
        Chime();
    }
    // An empty optional differs from every number, so the first value is written even if it is 0.
    if (std::exchange(_currentValue, value) != value) {
        _moneyText->SetText(std::to_string(value));
    }
}

void BalanceCounter::Pulse() {
    _scaleSequence.Kill();
    _scaleSequence = tween::Sequence(this)
                         .Append(tween::Scale(_icon, PulseScale, SwellSeconds))
                         .Append(tween::Scale(_icon, 1, ShrinkSeconds));
}

void BalanceCounter::Chime() {
    if (_gainSfx && IsActiveAndEnabled() && engine::Time::Now() >= _nextChimeTime) {
        _nextChimeTime = engine::Time::Now() + SecondsBetweenChimes;
        AppAudioContextExtenstion::CreateAppAudio(_contexts.audio, _gainSfx);
    }
}

void BalanceCounter::SetVisible(bool isVisible) {
    if (isVisible == _visible) {
        return;
    }
    if (isVisible) {
        // With a first arrival at 0.6 seconds the fade waits 0.3 and takes 0.3, so the counter is
        // fully visible about when the first icon lands.
        Show(FadeSeconds, std::max(FirstArrival(_contexts.config.currency()) - FadeSeconds, 0.0F));
    } else {
        Hide(FadeSeconds, LingerSeconds);
    }
}

void BalanceCounter::FadeTo(bool isVisible, float duration, float delay) {
    // Noted even without a canvas group, and for direct calls of Show and Hide too, so that
    // SetVisible compares with the latest request.
    _visible = isVisible;
    if (_canvasGroup) {
        _fadeTween.Kill();
        _fadeTween = tween::Fade(*_canvasGroup, isVisible ? 1 : 0, duration).WithDelay(delay);
    }
}

engine::Vec2 BalanceCounter::GetPosition() {
    if (_icon) {
        _position = engine::ScreenRect(*_icon).Center();
    }
    return _position;
}

} // namespace Tolvane
