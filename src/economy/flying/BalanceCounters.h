// The counters that show a balance, and that icons fly to.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"

#include <optional>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace Tolvane {

/// Counts up while icons arrive and otherwise follows at once; it always ends on the balance. With a canvas
/// group it starts unseen, and fades in for a gain.
class BalanceCounter : public engine::Component {
public:
    void Show(float duration, float delay) { FadeTo(true, duration, delay); }
    void Hide(float duration, float delay) { FadeTo(false, duration, delay); }

    ENGINE_FIELDS_AFTER(Component, _moneyText, _icon, _canvasGroup, _stayVisibleAfterGain, _gainSfx)

protected:
    explicit BalanceCounter(FlyingParticleType kind) : _kind(kind) {}

    void Awake() override;
    void Follow(int balance);

    Contexts& _contexts = Contexts::sharedInstance();
    ListenerEntity<GameEntity> _gameListener;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CountUp();
    void StopCounting();
    void ShowValue(int value);
    void Pulse();
    void Chime();
    void SetVisible(bool isVisible);
    void FadeTo(bool isVisible, float duration, float delay);
    engine::Vec2 GetPosition();

    engine::Ref<engine::Text> _moneyText;
    engine::Ref<engine::RectTransform> _icon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _stayVisibleAfterGain = true;
    /// Optional; it sounds as the number rises.
    engine::Asset<engine::AudioClip> _gainSfx;

    FlyingParticleType _kind;
    Group<GameEntity> _flyingParticlesGroup = _contexts.game.GetGroup(GameMatcher::StartFlyingParticles());
    engine::Vec2 _position{0};
    int _balance = 0;
    std::optional<int> _currentValue;
    bool _visible = false;
    double _nextChimeTime = 0;
    engine::Tween _tween;
    engine::Tween _scaleSequence;
    engine::Tween _fadeTween;
};

class CurrencyUiView : public BalanceCounter, public IAnyCurrencyListener {
public:
    CurrencyUiView() : BalanceCounter(FlyingParticleType::Currency) {}

    void OnAnyCurrency(GameEntity, int value) override { Follow(value); }

private:
    void Awake() override;
};

class HammerUiView : public BalanceCounter, public IAnyHammerListener {
public:
    HammerUiView() : BalanceCounter(FlyingParticleType::Hammer) {}

    void OnAnyHammer(GameEntity, int value) override { Follow(value); }

private:
    void Awake() override;
};

} // namespace Tolvane
