/*
 * Places a level's ball from its data, dresses it in the selected skins, and decides whether its
 * entity counts as moving. Link subscribes to ball data, skin choices and pulls; Update then
 * watches the speed and clears the flag once the ball has lain still long enough. Colouring is
 * inherited from PlaceableView, whose shared budget Update renews.
 */
#include "game/balls/BallView.h"

#include "app/random/RandomService.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/level/LevelData.h"
#include "ui/looks/Looks.h"

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(BallView);

namespace {

constexpr float MaxAngle = 359;
constexpr float MovingSpeed = 0.5F;
constexpr float SecondsUntilStopped = 1;

} // namespace

void BallView::Link(Contexts& contexts, GameEntity entity) {
    PlaceableView::Link(contexts, entity);
    entity.AddBrevanorBallDataListener(this);
    entity.AddAnySkinSelectedListener(this);
    entity.AddBrevanorAnyPulledListener(this);
    ApplySkin(Looks::Selected<PlaceableSkinData>());
    UpdateTrailSkins(false);
}

void BallView::OnDestroyed(GameEntity entity) {
    _timer.Kill();
    // Its entity is about to go, and this frame may not have updated it yet.
    SetEnabled(false);
    PlaceableView::OnDestroyed(entity);
}

void BallView::OnBrevanorBallData(GameEntity, const std::shared_ptr<const Ball>& value) {
    RandomService& random = RandomService::Game();
    transform().SetPosition(value->Position);
    transform().SetLocalScale(engine::Vec3(2 * value->Radius));
    transform().SetRotation(
        engine::FromEuler({random.Float(0, MaxAngle), random.Float(0, MaxAngle), random.Float(0, MaxAngle)}));
    // Mass follows volume: a radius of 0.5 gives a scale of 1 and a mass of 0.125, and twice the
    // radius gives eight times the mass.
    SetMass(value->Radius * value->Radius * value->Radius);
    // A ball enabled by its data is coloured without OnContact, so it neither spends the colouring
    // budget nor raises the coloured count.
    if (value->Enabled) {
        SetPlaceableActive();
    }
}

void BallView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    if (type == SkinType::Placeable) {
        ApplySkin(Looks::Shown<PlaceableSkinData>(id));
    } else if (type == SkinType::Trail) {
        UpdateTrailSkins(false);
    }
}

void BallView::OnBrevanorAnyPulled(GameEntity, int) {
    // A pull marks the ball before it has any speed. If it then stays still, Update's timer takes
    // the flag away again after a second.
    _linkedEntity.isBrevanorMoving(true);
}

void BallView::Update() {
    if (IsFinished()) {
        _linkedEntity.isBrevanorMoving(false);
        return;
    }
    if (GetMagnitude() > MovingSpeed) {
        // Moving again cancels the countdown, so only an unbroken second of rest clears the flag.
        _timer.Kill();
        _linkedEntity.isBrevanorMoving(true);
    } else if (_linkedEntity.isBrevanorMoving() && !_timer.IsActive()) {
        _timer = engine::tween::DelayedCall(this, SecondsUntilStopped, [this] {
                     _linkedEntity.isBrevanorMoving(false);
                 }).Unscaled();
    }
    RenewColoringBudget();
}

void BallView::ApplySkin(const PlaceableSkinData* skin) {
    if (!skin || !Renderer) {
        return;
    }
    Paint(*skin);
    if (skin->Mesh) {
        Filter->SetMesh(skin->Mesh);
    }
}

} // namespace Tolvane::Brevanor
