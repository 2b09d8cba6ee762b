/*
 * Spreads colour from ball to ball through their contacts. Awake enters each view in a shared map
 * by game object and listens to its collider; OnContact looks up the neighbour there and, if that
 * one is coloured, marks this ball at once and lets SetPlaceableActive change its look a moment
 * later. A budget shared by all the views limits how many balls contacts may colour between
 * renewals. FixedUpdate fails the level when a ball drops too low.
 */
#include "game/balls/PlaceableView.h"

#include "app/random/RandomService.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/balls/TrailColorView.h"
#include "game/level/LevelData.h"
#include "game/level/LevelRules.h"
#include "game/world/FloorView.h"
#include "ui/looks/Looks.h"

#include <unordered_map>

namespace Tolvane::Brevanor {

namespace {

constexpr int ColoringsPerFrame = 5;
constexpr int ColoringsBeforeFirstFrame = 2;
constexpr float ColoringDelay = 0.05F;
constexpr float SparkleChance = 0.5F;
constexpr float LongLevelSparkleChance = 0.25F;
constexpr int SparkleParticles = 8;
constexpr float ColoringVolume = 0.3F;
constexpr float ColoringPitch = 2;
constexpr float SplashChance = 0.5F;
constexpr int SplashParticles = 5;
/// A ball is lost below the lower edge of the level's bounds, divided by this.
constexpr float FallOutDivisor = 6;

// Shared by all placeables. The map holds plain pointers, so a view must be erased from it before
// it goes.
struct AllPlaceables {
    std::unordered_map<const engine::GameObject*, PlaceableView*> ByObject;
    /// How many may still be coloured before the next frame.
    int ActiveAmountFrame = ColoringsBeforeFirstFrame;
};

engine::PerRun<AllPlaceables> placeables;

} // namespace

PlaceableView* PlaceableView::GetPlaceable(const engine::GameObject& object) {
    // A hash lookup; walls and other objects without a placeable are simply not found and give
    // null.
    const auto found = placeables->ByObject.find(&object);
    return found == placeables->ByObject.end() ? nullptr : found->second;
}

engine::Color PlaceableView::OwnColor() const {
    // Box data takes precedence; without it the entity must have ball data.
    return _linkedEntity.hasBrevanorBoxData() ? _linkedEntity.brevanorBoxData().Value->Color
                                              : _linkedEntity.brevanorBallData().Value->Color;
}

engine::Body& PlaceableView::Body() const {
    if (_rigidBody) {
        return *_rigidBody;
    }
    // Without a 3D body the 2D one must be set, as it is used unchecked.
    return *_rigidbody2D;
}

void PlaceableView::SetMass(float mass) {
    Body().SetMass(mass);
}

float PlaceableView::GetMagnitude() const {
    return glm::length(Body().Velocity());
}

void PlaceableView::SetPlaceableActive() {
    // Repeats what OnContact has done already, which is harmless, but a ball that starts out
    // coloured comes here directly and needs it.
    Activate();
    _color = OwnColor();
    if (const auto* const skin = Looks::Selected<PlaceableSkinData>()) {
        Paint(*skin);
        if (!skin->ParticleColors.empty()) {
            // The skin may give the particles a colour of their own; the ball itself keeps
            // OwnColor. This must be settled before Sparkle, which reads _color.
            _color = RandomService::View().Element(skin->ParticleColors);
        }
    }
    if (RandomService::Game().Bool(IsLongLevel(_contexts.game) ? LongLevelSparkleChance : SparkleChance)) {
        Sparkle(SparkleParticles);
        RequestImpact(_contexts, ImpactFeedback::Light);
        PlayGameSound(_contexts, ColoringSound, ColoringVolume, ColoringPitch);
    }
    UpdateTrailSkins(true);
}

void PlaceableView::SetFinished() {
    _isFinished = true;
    // The entity may be gone already, but the view's own mark is set in either case.
    if (!_linkedEntity.isDestroyed()) {
        _linkedEntity.isBrevanorFinishedBall(true);
        _linkedEntity.isBrevanorMoving(false);
    }
}

void PlaceableView::OnDestroyed(GameEntity entity) {
    // The delayed call would otherwise run SetPlaceableActive, which reads the colour from an
    // entity that is going away.
    _colorSequence.Kill();
    placeables->ByObject.erase(&gameObject());
    UnityView::OnDestroyed(entity);
}

void PlaceableView::RenewColoringBudget() {
    placeables->ActiveAmountFrame = ColoringsPerFrame;
}

void PlaceableView::Awake() {
    placeables->ByObject[&gameObject()] = this;
    _collider = gameObject().RequireComponent<engine::Collider>();
    _collider->CollisionEntered.Add({this, &PlaceableView::OnContact});
    // Lasting contacts matter too: a ball turned away because the budget was spent gets another
    // try while it still touches its coloured neighbour.
    _collider->CollisionStayed.Add({this, &PlaceableView::OnContact});
    _collider->TriggerEntered.Add({this, &PlaceableView::OnTriggerEnter});
}

void PlaceableView::OnDestroy() {
    // Covers an object that goes without its entity; erasing an entry that is already gone does
    // nothing.
    placeables->ByObject.erase(&gameObject());
}

void PlaceableView::Paint(const PlaceableSkinData& skin) {
    if (_isActive) {
        PaintColored(*Renderer, skin, OwnColor());
        return;
    }
    Renderer->SetTexture(skin.InactiveTexture);
    Renderer->SetGreyscale(skin.ActiveGreyScale);
    Renderer->SetColor(skin.DisabledColor);
}

void PlaceableView::UpdateTrailSkins(bool updateColorOnly) {
    const auto* const skin = Looks::Selected<TrailSkinData>();
    if (!skin) {
        return;
    }
    if (!updateColorOnly) {
        // The old trail is let go before the new one is made, so a skin without a trail leaves
        // _trail null and the colouring below is skipped.
        if (const engine::Ref<TrailColorView> old = std::exchange(_trail, nullptr)) {
            old->gameObject().Destroy();
        }
        if (skin->TrailColor) {
            _trail = skin->TrailColor->Instantiate<TrailColorView>(&transform());
            _trail->transform().SetLocalPosition(engine::Vec3(0));
            // Upright in the world: a ball turns only in the plane, so a part of the trail that is placed
            // towards the camera stays in front of the balls as they roll.
            _trail->transform().SetRotation(engine::NoRotation);
            _trail->gameObject().SetActive(true);
        }
    }
    if (!_trail) {
        return;
    }
    // The trail stays grey for as long as the ball is uncoloured, whichever trail skin is chosen.
    const engine::Color color = _isActive ? OwnColor() : engine::Color::Grey();
    if (skin->UseParticleSystemColor) {
        for (const auto& particles : _trail->ParticleSystems) {
            particles->StartColor = color;
        }
    }
    if (skin->UseMaterialColor) {
        for (const auto& renderer : _trail->Renderers) {
            renderer->SetColor(color);
        }
    }
}

void PlaceableView::FixedUpdate() {
    GameContext& game = _contexts.game;
    // With a lower edge at -60 the limit is -60 / 6 = -10, so a ball at -11 fails the level. Once
    // the level is complete, falling balls no longer matter.
    if (game.hasLevelBounds() && Body().Position().y < game.levelBounds().Value.Min.y / FallOutDivisor &&
        !game.isLevelComplete()) {
        FailLevel(game);
    }
}

void PlaceableView::OnContact(engine::Collider& other) {
    const PlaceableView* const neighbour = GetPlaceable(other.gameObject());
    // If eight balls touch coloured ones with a budget of five, five are taken and three wait for
    // a renewal.
    if (!neighbour || !neighbour->_isActive || placeables->ActiveAmountFrame <= 0) {
        return;
    }
    GameContext& game = _contexts.game;
    game.ReplaceBrevanorBallsColored(game.hasBrevanorBallsColored() ? game.brevanorBallsColored().Value + 1
                                                                    : 1);
    _colorSequence =
        engine::tween::DelayedCall(this, ColoringDelay, [this] { SetPlaceableActive(); }).Unscaled();
    // Marked now rather than after the delay: the contact handlers go, so further touches cannot
    // count this ball twice or restart its delay, and it can already pass colour on.
    Activate();
    --placeables->ActiveAmountFrame;
}

void PlaceableView::OnTriggerEnter(engine::Collider& other) {
    // The trigger handler outlives Activate, so coloured balls still splash on the floor, about
    // every second time.
    if (_isActive && other.GetComponent<FloorView>() && RandomService::Game().Bool(SplashChance)) {
        Sparkle(SplashParticles);
    }
}

/// A coloured ball has no more use for its contacts, which then cost nothing.
void PlaceableView::Activate() {
    _isActive = true;
    _collider->CollisionEntered.RemoveAllOf(this);
    _collider->CollisionStayed.RemoveAllOf(this);
}

void PlaceableView::Sparkle(int count) {
    ColoringParticles->StartColor = _color;
    ColoringParticles->Emit(count);
}

void PaintColored(engine::MeshRenderer& renderer, const PlaceableSkinData& skin, engine::Color ballColor) {
    renderer.SetTexture(skin.Texture);
    renderer.SetGreyscale(skin.ActiveGreyScale);
    renderer.SetColor(skin.ActiveColor(ballColor));
}

} // namespace Tolvane::Brevanor
