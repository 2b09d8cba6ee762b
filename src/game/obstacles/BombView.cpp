/*
 * Takes a bomb from its fall to its blast. Contacts and the shock of other bombs lead to Charge,
 * which ignores repeats and plays a short sequence ending in Explode. That counts the bomb, hides
 * it, disturbs what is around it, then throws the balls or basket within the radius and may fail
 * the level. Alongside, FixedUpdate collects positions and puts a resting bomb to sleep, and the
 * completion of any stick wakes it. The tweens act later on, so OnDestroyed has to stop them.
 */
#include "game/obstacles/BombView.h"

#include "app/random/RandomService.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/balls/PlaceableView.h"
#include "game/basket/BasketView.h"
#include "game/level/LevelData.h"
#include "game/level/LevelRules.h"
#include "game/obstacles/SpikeView.h"
#include "game/obstacles/SpinnerView.h"
#include "game/world/FloorView.h"
#include "services/audio/AudioRequests.h"

#include <numeric>

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(BombView);

using engine::Collider;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr float NarrowBlast = 3;
constexpr float WideBlast = 12;
/// How far any blast pushes balls, turns spinners and sets off other bombs.
constexpr float ShockRadius = 20;
constexpr float ShockSpeed = 80;
constexpr float ShockTorque = 500;

constexpr float ChargeSeconds = 0.6F;
constexpr float ChargeSwell = 1.3F;
constexpr float SecondsUntilRemoved = 2;
constexpr float SleepCheckSeconds = 1.5F;

constexpr float ShakeSeconds = 0.5F;
constexpr float ShakeStrength = 2;
constexpr int ShakeVibrato = 20;
constexpr float ExplosionVolume = 0.4F;
constexpr float ExplosionPitch = 0.8F;

// What a blast throws flies up and towards the camera.
constexpr Vec3 BallThrow{0, 10, -25};
constexpr float BallThrowOutwards = 20;
constexpr int BallThrowSideways = 15;
constexpr int BallThrowExtraLift = 25;
constexpr float BasketThrowLift = 5;
constexpr int BasketThrowLeast = 15;
constexpr int BasketThrowMost = 30;

float Draw(int least, int beyond) {
    return static_cast<float>(RandomService::Game().Int(least, beyond));
}

void ThrowBall(engine::Body& ball, Vec3 center) {
    const Vec3 scatter{Draw(-BallThrowSideways, BallThrowSideways), Draw(0, BallThrowExtraLift), 0};
    // Frees the ball to leave the plane of play, as the throw has a part along z.
    ball.SetConstraints(engine::Constraints::None);
    // A ball straight to the left of the blast, with no scatter drawn, leaves at (-20, 10, -25).
    ball.SetVelocity(BallThrow + scatter + BallThrowOutwards * engine::Normalized(ball.Position() - center));
}

void ThrowBasket(BasketView& basket) {
    basket.DisableColliders();
    auto* const cup = basket.gameObject().GetComponentInChildren<engine::Body>();
    // Without a body the basket only loses its colliders.
    if (!cup) {
        return;
    }
    const auto eitherWay = [] { return Draw(-BasketThrowMost, BasketThrowMost); };
    cup->SetConstraints(engine::Constraints::None);
    // A kinematic body would not be carried along by the velocities set below.
    cup->SetKinematic(false);
    cup->SetUseGravity(true);
    cup->SetVelocity({eitherWay(), BasketThrowLift, -Draw(BasketThrowLeast, BasketThrowMost)});
    cup->SetAngularVelocity({eitherWay(), 0, eitherWay()});
}

} // namespace

void BombView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    Positions.clear();
    entity.AddBrevanorSimpleObstacleDataListener(this);
    entity.AddBrevanorAnyStickCompleteListener(this);
}

void BombView::OnDestroyed(GameEntity entity) {
    // The object lasts to the end of the frame, and these would then act on the next level.
    _blinkSequence.Kill();
    _cameraShake.Kill();
    _destroyTween.Kill();
    UnityView::OnDestroyed(entity);
}

void BombView::OnBrevanorSimpleObstacleData(GameEntity, const std::shared_ptr<const SimpleObstacle>& value) {
    transform().SetPosition(value->Position);
    // The scale is the diameter: a radius of 1.5 gives 3.
    transform().SetLocalScale(Vec3(2 * value->Radius));
}

void BombView::OnBrevanorAnyStickComplete(GameEntity) {
    // Its rest so far must not count, or it could be put to sleep in the air just as it begins to fall.
    Positions.clear();
    BombRigidbody->WakeUp();
}

void BombView::Charge(float radius) {
    // The first radius stands: a bomb set off by a spike keeps 3 even if a ball touches it while
    // it swells. This also keeps two bombs within each other's shock from setting one another off
    // without end.
    if (std::exchange(_isActive, true)) {
        return;
    }
    // Tint and swelling run together for 0.6 seconds, and only then does the callback explode the
    // bomb.
    _blinkSequence = tween::Sequence(this)
                         .Append(tween::Tint(*BombMeshRenderer, ExplosionColor, ChargeSeconds))
                         .Join(tween::Scale(*this, transform().LocalScale() * ChargeSwell, ChargeSeconds))
                         .AppendCallback([this, radius] { Explode(radius); });
}

void BombView::Explode(float radius) {
    CountAsDefused();
    // Switches off this bomb's own colliders before the searches below, which take a BombView they
    // meet for another bomb.
    Vanish();
    const Vec3 center = BombRigidbody->Position();
    // Has to come before the throws. ShockRadius exceeds both blast radii, so a ball about to be
    // thrown gets the shock's velocity first and ThrowBall then replaces it.
    ShakeSurroundings(center, radius);

    const std::vector<Collider*> hit =
        engine::Engine::Get<engine::Physics>().OverlapSphere(center, radius, BallLayer);
    for (Collider* collider : hit) {
        if (collider->GetComponent<BombView>()) {
            // This is how two bombs cancel each other.
            return;
        }
        // Asked before the attached body, or a basket collider that has one would be thrown like a
        // ball.
        if (auto* const basket = collider->GetComponent<BasketView>()) {
            ThrowBasket(*basket);
        } else if (engine::Body* const ball = collider->AttachedBody()) {
            ThrowBall(*ball, center);
        }
    }
    // A bomb among the hits has already returned above, so what is left is a ball or the basket. A
    // level already complete is not failed any more.
    if (!hit.empty() && !_contexts.game.isLevelComplete()) {
        FailLevel(_contexts.game);
    }
    // The hidden bomb's entity stays for 2 seconds, beyond the half second of camera shake that
    // Vanish started. A delay shorter than the shake would cut it off, as OnDestroyed kills it.
    _destroyTween = tween::DelayedCall(this, SecondsUntilRemoved, [this] { DestroyLinkedEntity(); });
}

void BombView::Awake() {
    // The 3D collider is taken if both are set, and one of the two has to be.
    Collider& collider = BombCollider ? *BombCollider : *BombCollider2D;
    collider.CollisionEntered.Add({this, &BombView::OnCollisionEnter});
    collider.TriggerEntered.Add({this, &BombView::OnTriggerEnter});
}

void BombView::FixedUpdate() {
    // Clearing while asleep makes the next check start with the first step after waking.
    if (BombRigidbody->IsSleeping()) {
        Positions.clear();
        return;
    }
    Positions.push_back(BombRigidbody->Position());
    const auto count = static_cast<float>(Positions.size());
    // With steps of 0.02 seconds this takes about 75 positions.
    if (count >= SleepCheckSeconds / engine::Time::FixedDeltaTime()) {
        const Vec3 average = std::accumulate(Positions.begin(), Positions.end(), Vec3(0)) / count;
        // Comparing with the average also catches slow, steady travel: at speed 1 the latest
        // position is about 0.74 ahead of it. The positions are dropped whatever the result, so
        // each check covers a stretch of its own.
        if (glm::distance(average, Positions.back()) <= SleepThreshold) {
            BombRigidbody->Sleep();
        }
        Positions.clear();
    }
}

void BombView::OnCollisionEnter(Collider& other) {
    if (PlaceableView::GetPlaceable(other.gameObject())) {
        Charge(WideBlast);
    } else if (other.GetComponent<SpikeView>() || other.GetComponent<BombView>()) {
        Charge(NarrowBlast);
    }
}

void BombView::OnTriggerEnter(Collider& other) {
    const auto* const floor = other.GetComponent<FloorView>();
    if (floor && floor->IsBasketFloor) {
        Charge(WideBlast);
    } else if (floor) {
        CountAsDefused();
    }
}

void BombView::CountAsDefused() {
    GameContext& game = _contexts.game;
    // The count may not exist yet, in which case this bomb sets it to 1.
    game.ReplaceBrevanorBombsDefused(game.hasBrevanorBombsDefused() ? game.brevanorBombsDefused().Value + 1
                                                                    : 1);
}

void BombView::Vanish() {
    BombMeshRenderer->gameObject().SetActive(false);
    if (BombCollider) {
        BombCollider->SetEnabled(false);
    }
    if (BombCollider2D) {
        BombCollider2D->SetEnabled(false);
    }
    // Halts the body where it is, as Explode reads the blast's center from it right after this.
    BombRigidbody->SetUseGravity(false);
    BombRigidbody->SetKinematic(true);
    BombRigidbody->SetVelocity(Vec3(0));

    ExplosionParticle->Play();
    _cameraShake =
        tween::ShakePosition(_contexts.game.camera().Value, ShakeSeconds, Vec3(ShakeStrength), ShakeVibrato);
    const AudioEntity sound =
        PooledAudioContextExtenstion::CreatePooledAudio(_contexts.audio, ExplosionSound);
    sound.AddVolume(ExplosionVolume);
    sound.AddPitch(ExplosionPitch);
}

void BombView::ShakeSurroundings(Vec3 center, float radius) {
    const engine::Physics& physics = engine::Engine::Get<engine::Physics>();
    for (Collider* collider : physics.OverlapSphere(center, ShockRadius)) {
        if (collider->GetComponent<SpinnerView>() && collider->AttachedBody()) {
            const auto sign = static_cast<float>(RandomService::Game().Sign());
            collider->AttachedBody()->AddTorque(engine::Forward * sign * ShockTorque);
        }
    }
    for (Collider* collider : physics.OverlapSphere(center, ShockRadius, BallLayer)) {
        engine::Body* const body = collider->AttachedBody();
        // Asked first, as a bomb with a body would otherwise be pushed like a ball.
        if (auto* const bomb = collider->GetComponent<BombView>()) {
            // Hands on its own radius, so a chain begun by a spike stays narrow: an uncharged bomb
            // within 20 follows 0.6 seconds later, again with radius 3.
            bomb->Charge(radius);
        } else if (body && !collider->GetComponent<BasketView>()) {
            // Replaces the velocity rather than adding to it, so distance within the shock makes
            // no difference. The basket is left out and moves only when the blast itself reaches
            // it.
            body->SetVelocity(ShockSpeed * engine::Normalized(body->Position() - center));
        }
    }
}

} // namespace Tolvane::Brevanor
