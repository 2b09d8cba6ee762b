// The basket, which counts the coloured balls and takes no grey one.
#pragma once

#include "engine/scene/Component.h"
#include "ui/views/ListenerEntity.h"

namespace engine {
class Collider;
class ParticleSystem;
class Template;
} // namespace engine

namespace Tolvane::Brevanor {

class PlaceableView;
struct ThemeSkinData;

/// Its own collider is the trigger that counts; the cup that holds the balls comes from the theme.
class BasketView final : public engine::Component,
                         public IAnyCurrentLevelListener,
                         public IBrevanorAnyMinRingCountListener,
                         public IAnySkinSelectedListener {
public:
    engine::Ref<engine::ParticleSystem> FailParticles;
    engine::Asset<engine::AudioClip> DropSound;
    /// The cup's own, and those of its children after the first.
    std::vector<engine::Ref<engine::Collider>> BasketCollider;
    /// That of the cup's first child.
    engine::Ref<engine::Collider> EntranceCollider;
    /// A ball that only helps to fill the cup.
    engine::Asset<engine::Template> FakeBallPrefab;
    /// The cup.
    engine::Ref<engine::GameObject> Basket;

    void OnAnyCurrentLevel(GameEntity entity, int value) override;
    void OnBrevanorAnyMinRingCount(GameEntity entity, int current, int max) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

    /// Lets everything fall through the cup.
    void DisableColliders();

    ENGINE_FIELDS_AFTER(Component, FailParticles, DropSound, FakeBallPrefab)

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTriggerEnter(engine::Collider& other);
    void Reject(PlaceableView& ball);
    void Count(PlaceableView& ball);
    void FillUp(PlaceableView& ball);
    void CreateFakeBall(const PlaceableView& ball, int index);
    void DestroyFakeBalls();
    void ApplyTheme(const ThemeSkinData* theme);

    Contexts& _contexts = Contexts::sharedInstance();
    std::vector<GameEntity> _balls;
    std::vector<engine::Ref<engine::GameObject>> _fakeBalls;
    ListenerEntity<GameEntity> _listenerEntity;
    engine::Vec3 _position{0};
    engine::Vec3 _targetPosition{0};
};

} // namespace Tolvane::Brevanor
