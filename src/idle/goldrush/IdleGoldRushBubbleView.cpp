// A coin bubble of the gold rush: it pops up over the world, pays its coins to a tap, and fades by itself
// when its time is up.
#include "idle/goldrush/IdleGoldRushBubbleView.h"

#include "economy/Payouts.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/core/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "idle/goldrush/IdleGoldRush.h"
#include "model/config/IdleConfig.h"

namespace Tolvane {

ENGINE_COMPONENT(IdleGoldRushBubbleView);

namespace {

using engine::Ease;
namespace tween = engine::tween;

/// Full time is yellow; the green falls away toward red as it runs out.
constexpr int FullGreen = 232;
constexpr float ByteMaximum = 255;

/// It appears by fading in and popping to its size while its shine grows.
constexpr float AppearSeconds = 0.2F;
constexpr float PopSeconds = 0.3F;
constexpr float ShineSeconds = 0.5F;
/// A tap bursts it: it grows to twice its size and fades while its shine shrinks.
constexpr float BurstScale = 2;
constexpr float BurstSeconds = 0.2F;
constexpr float BurstFadeSeconds = 0.3F;
constexpr float BurstShineScale = 0.2F;
/// When its time is up it greys and then vanishes.
constexpr float GreySeconds = 0.3F;
constexpr float VanishSeconds = 0.2F;
/// The share of the way to the camera at which a bubble is drawn: a roof that it overlaps on the screen is
/// never that much nearer the camera than the bubble's place.
constexpr float TowardsTheCamera = 0.4F;

engine::Color TimeColour(float fill) {
    return {1, static_cast<float>(static_cast<int>(fill * FullGreen)) / ByteMaximum, 0, 1};
}

} // namespace

void IdleGoldRushBubbleView::Awake() {
    UnityView::Awake();
    _designedScale = transform().LocalScale();
}

void IdleGoldRushBubbleView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    StopTweens();
    Icon->SetColor(engine::Color::White());
    CanvasGroup->SetAlpha(0);
    AnimationNode->SetLocalScale(engine::Vec3(0));
    ShineFx->SetLocalScale(engine::Vec3(0));
    Button->IsInteractable = true;
    Progress->SetColor(TimeColour(1));
    Progress->SetFillAmount(1);
    // The bubble's place and value come with their events, later in this frame.
    entity.AddPosition3Listener(this);
    entity.AddIdleGoldRushBubbleValueListener(this);
    entity.AddIdleGoldRushBubbleDestroyListener(this);
    Button->AddClickListener({this, &IdleGoldRushBubbleView::Collect});
    _timer = contexts.config.idle().IdleGoldRushBubbleDisappearTime();
    _spawnSequence = tween::Sequence(*this)
                         .Append(tween::Fade(*CanvasGroup, 1, AppearSeconds).WithEase(Ease::Linear))
                         .Append(tween::Scale(*ShineFx, 1, ShineSeconds).WithEase(Ease::OutCubic))
                         .Insert(0, tween::Scale(*AnimationNode, 1, PopSeconds).WithEase(Ease::OutBack));
}

void IdleGoldRushBubbleView::Update() {
    // Once it is tapped or fading, its time no longer counts.
    const GameEntity entity = _linkedEntity;
    if (!entity || !Button->IsInteractable) {
        return;
    }
    _timer -= engine::Time::DeltaTime();
    if (_timer <= 0) {
        entity.isIdleGoldRushBubbleDestroy(true);
        return;
    }
    const float fill = _timer / _contexts.config.idle().IdleGoldRushBubbleDisappearTime();
    Progress->SetFillAmount(fill);
    Progress->SetColor(TimeColour(fill));
}

void IdleGoldRushBubbleView::OnPosition3(GameEntity, ecs::In<engine::Vec3> value) {
    _place = value;
    Place();
}

void IdleGoldRushBubbleView::LateUpdate() {
    // After the camera has moved in this frame.
    Place();
}

void IdleGoldRushBubbleView::Place() {
    const GameContext& game = _contexts.game;
    const engine::Camera* const camera =
        game.hasIdleWorldCamera() ? game.idleWorldCamera().Value.Get() : nullptr;
    if (!camera) {
        transform().SetPosition(_place);
        transform().SetLocalScale(_designedScale);
        return;
    }
    const engine::Vec3 eye = camera->transform().Position();
    transform().SetPosition(_place + (eye - _place) * TowardsTheCamera);
    transform().SetLocalScale(_designedScale * (1 - TowardsTheCamera));
}

void IdleGoldRushBubbleView::OnIdleGoldRushBubbleValue(GameEntity, int value) {
    const engine::Asset<engine::Sprite>* const sprite = value == 5    ? &Value5
                                                        : value == 10 ? &Value10
                                                        : value == 20 ? &Value20
                                                                      : nullptr;
    if (sprite) {
        Icon->SetSprite(*sprite);
    }
}

void IdleGoldRushBubbleView::Collect(UiButtonBase&) {
    const GameEntity entity = _linkedEntity;
    if (!entity || !Button->IsInteractable) {
        return;
    }
    Button->IsInteractable = false;
    GameContext& game = _contexts.game;
    const int amount = entity.idleGoldRushBubbleValue().Value;
    Payouts::Pay<Coins>(game, amount, {IdleGoldRush::VideoPlacement, ""}, _place);
    const bool counted = game.hasIdleGoldRushCollectedBubble();
    const int tapped = counted ? game.idleGoldRushCollectedBubble().Amount : 0;
    const int coins = counted ? game.idleGoldRushCollectedBubble().CurrencyReceived : 0;
    game.ReplaceIdleGoldRushCollectedBubble(tapped + 1, engine::SaturatingAdd(coins, amount));
    _spawnSequence.Kill();
    _collectSequence =
        tween::Sequence(*this)
            .Append(tween::Fade(*CanvasGroup, 0, BurstFadeSeconds).WithEase(Ease::OutCubic))
            .Insert(0, tween::Scale(*ShineFx, BurstShineScale, ShineSeconds).WithEase(Ease::OutCubic))
            .Insert(0, tween::Scale(*AnimationNode, BurstScale, BurstSeconds).WithEase(Ease::Linear))
            .OnComplete([this] { DestroyLinkedEntity(); });
}

void IdleGoldRushBubbleView::OnIdleGoldRushBubbleDestroy(GameEntity) {
    Button->IsInteractable = false;
    if (_collectSequence.IsActive()) {
        return; // already paid, and on its way out
    }
    _spawnSequence.Kill();
    _destroySequence = tween::Sequence(*this)
                           .Append(tween::Scale(*ShineFx, 0, GreySeconds).WithEase(Ease::OutCubic))
                           .Join(tween::Tint(*Icon, engine::Color::Grey(), GreySeconds))
                           .Append(tween::Fade(*CanvasGroup, 0, VanishSeconds).WithEase(Ease::OutCubic))
                           .Join(tween::Scale(*AnimationNode, 0, VanishSeconds).WithEase(Ease::Linear))
                           .OnComplete([this] { DestroyLinkedEntity(); });
}

void IdleGoldRushBubbleView::OnDestroyed(GameEntity entity) {
    UnityView::OnDestroyed(entity);
    StopTweens();
    Button->RemoveAllClickListeners();
    if (entity && entity.isIdleGoldRushBubbleDestroy()) {
        entity.isIdleGoldRushBubbleDestroy(false);
    }
}

void IdleGoldRushBubbleView::OnDestroy() {
    StopTweens();
}

void IdleGoldRushBubbleView::StopTweens() {
    _spawnSequence.Kill();
    _collectSequence.CompleteAndKill();
    _destroySequence.CompleteAndKill();
}

} // namespace Tolvane
