// A bomb, which must be kept away from the balls and the basket.
#pragma once

#include "engine/scene/LayerMask.h"
#include "engine/tween/Tween.h"
#include "ui/views/UnityView.h"

namespace engine {
class Body;
class CircleCollider2D;
class Collider;
class MeshRenderer;
class ParticleSystem;
class SphereCollider;
} // namespace engine

namespace Tolvane::Brevanor {

/// A ball or the basket's floor sets off a wide blast, a spike or another bomb a narrow one. On any other
/// floor it counts as defused.
class BombView final : public UnityView,
                       public IBrevanorSimpleObstacleDataListener,
                       public IBrevanorAnyStickCompleteListener {
public:
    /// Its object, with whatever is below it, is hidden by the explosion.
    engine::Ref<engine::MeshRenderer> BombMeshRenderer;
    /// The layers of balls, bombs and the basket.
    engine::LayerMask BallLayer;
    engine::Ref<engine::ParticleSystem> ExplosionParticle;
    engine::Ref<engine::SphereCollider> BombCollider;
    engine::Ref<engine::CircleCollider2D> BombCollider2D;
    engine::Ref<engine::Body> BombRigidbody;
    engine::Asset<engine::AudioClip> ExplosionSound;
    engine::Color ExplosionColor;
    /// A bomb that strays no further than this for a while is put to sleep.
    float SleepThreshold = 0;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void OnBrevanorSimpleObstacleData(GameEntity entity,
                                      const std::shared_ptr<const SimpleObstacle>& value) override;
    void OnBrevanorAnyStickComplete(GameEntity entity) override;

    /// Swells and glows, then explodes. Only the first call counts.
    void Charge(float radius);
    /// Fails the level if a ball or the basket is within `radius`, unless another bomb is too.
    void Explode(float radius);

    ENGINE_FIELDS_AFTER(UnityView, BombMeshRenderer, BallLayer, ExplosionParticle, BombCollider,
                        BombCollider2D, BombRigidbody, ExplosionSound, ExplosionColor, SleepThreshold)

private:
    void Awake() override;
    void FixedUpdate() override;

    void OnCollisionEnter(engine::Collider& other);
    void OnTriggerEnter(engine::Collider& other);
    void CountAsDefused();
    void Vanish();
    void ShakeSurroundings(engine::Vec3 center, float radius);

    bool _isActive = false;
    engine::Tween _blinkSequence;
    engine::Tween _cameraShake;
    engine::Tween _destroyTween;
    /// Where it was in each step since it was last checked for sleep.
    std::vector<engine::Vec3> Positions;
};

} // namespace Tolvane::Brevanor
