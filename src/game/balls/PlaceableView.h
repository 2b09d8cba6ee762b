// What the rules know of a ball: whether it is coloured, counted or lost.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/UnityView.h"

namespace engine {
class Body;
class Collider;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class Rigidbody2D;
} // namespace engine

namespace Tolvane {
class TrailColorView;
}

namespace Tolvane::Brevanor {

struct PlaceableSkinData;

/// Grey until it touches a coloured one.
class PlaceableView : public UnityView {
public:
    engine::Ref<engine::MeshRenderer> Renderer;
    engine::Ref<engine::MeshFilter> Filter;
    engine::Ref<engine::ParticleSystem> ColoringParticles;
    engine::Asset<engine::AudioClip> ColoringSound;

    /// The object's view, or null. Quick enough to ask at every contact.
    static PlaceableView* GetPlaceable(const engine::GameObject& object);

    /// Whether it counts as coloured, which it does a moment before it looks so.
    bool IsActive() const { return _isActive; }
    /// Whether the basket has counted it.
    bool IsFinished() const { return _isFinished; }
    /// Its colour in the level's record.
    engine::Color OwnColor() const;

    /// Whichever body it has.
    engine::Body& Body() const;
    void SetMass(float mass);
    float GetMagnitude() const;

    /// Makes it look coloured, now and then with a sparkle and a sound.
    void SetPlaceableActive();
    void SetFinished();

    void OnDestroyed(GameEntity entity) override;

    ENGINE_FIELDS_AFTER(UnityView, Renderer, Filter, _rigidBody, _rigidbody2D, ColoringParticles,
                        ColoringSound)

protected:
    /// Lets a few more balls be coloured, so that colour is seen to spread through a pile.
    static void RenewColoringBudget();

    void Awake() override;
    void OnDestroy() override;

    void Paint(const PlaceableSkinData& skin);
    void UpdateTrailSkins(bool updateColorOnly);

private:
    void FixedUpdate() override;

    void OnContact(engine::Collider& other);
    void OnTriggerEnter(engine::Collider& other);
    void Activate();
    void Sparkle(int count);

    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<engine::Collider> _collider;
    bool _isActive = false;
    bool _isFinished = false;
    engine::Tween _colorSequence;
    /// Of its particles.
    engine::Color _color;
    engine::Ref<TrailColorView> _trail;
};

/// Gives a ball, real or decorative, the look of a coloured one.
void PaintColored(engine::MeshRenderer& renderer, const PlaceableSkinData& skin, engine::Color ballColor);

} // namespace Tolvane::Brevanor
