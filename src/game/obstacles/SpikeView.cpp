/*
 * Turns contact with a ball into a push or a pop. Link subscribes the view to its entity's
 * obstacle data, which places and sizes it, and to skin changes, which repaint the base. Awake
 * routes collisions: a first touch may pop a large ball, while every other touch only adds speed.
 * A pop replaces the ball with a ring of small ones and updates the shared counters in the game
 * context.
 */
#include "game/obstacles/SpikeView.h"

#include "app/random/RandomService.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/balls/PlaceableView.h"
#include "game/level/LevelData.h"
#include "services/audio/AudioRequests.h"
#include "ui/looks/Looks.h"

#include <cmath>

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(SpikeView);

namespace {

/// The speed that a touch adds, for each unit between the ball and the spike.
constexpr float PushRate = 3;
/// Only a ball that is larger pops.
constexpr float PopRadius = 2.5F;
// Spaced evenly on the ring, so 36 degrees apart.
constexpr int Fragments = 10;
constexpr float FragmentRing = 2;
// A fragment's radius is the big ball's divided by a random number between these two: a ball of
// radius 3 gives fragments of 0.6 to 1.
constexpr float LeastShrink = 3;
constexpr float MostShrink = 5;
constexpr float PopPitch = 0.8F;

} // namespace

void SpikeView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddBrevanorSpikeObstacleDataListener(this);
    entity.AddAnySkinSelectedListener(this);
    // Paints the base at once with the selected theme, without waiting for a selection event.
    ApplyTheme(Looks::Selected<ThemeSkinData>());
}

void SpikeView::OnBrevanorSpikeObstacleData(GameEntity, const std::shared_ptr<const SpikeObstacle>& value) {
    transform().SetPosition(value->Position);
    // The model's length lies along z, so Bounds.y goes there: bounds of (1, 4) give a scale of
    // (1, 1, 4).
    transform().SetLocalScale({value->Bounds.x, value->Bounds.x, value->Bounds.y});
}

void SpikeView::OnAnySkinSelected(GameEntity, const std::string& type, const std::string& id) {
    if (type == SkinType::Theme) {
        ApplyTheme(Looks::Shown<ThemeSkinData>(id));
    }
}

void SpikeView::Awake() {
    auto& collider = gameObject().RequireComponent<engine::Collider>();
    collider.CollisionEntered.Add({this, &SpikeView::OnCollisionEnter});
    // A lasting contact only pushes, so a ball can pop only at the moment it enters.
    collider.CollisionStayed.Add({this, &SpikeView::Push});
}

void SpikeView::OnCollisionEnter(engine::Collider& other) {
    PlaceableView* const ball = PlaceableView::GetPlaceable(other.gameObject());
    if (!ball) {
        return;
    }
    const GameEntity entity = ball->LinkedEntity();
    // A ball that carries the touched mark is pushed whatever its size, which keeps fragments from
    // popping again.
    if (!entity.hasBrevanorTouchedSpike() && entity.brevanorBallData().Value->Radius > PopRadius) {
        Pop(*ball);
    } else {
        Push(other);
    }
}

void SpikeView::Push(engine::Collider& other) {
    if (const PlaceableView* const ball = PlaceableView::GetPlaceable(other.gameObject())) {
        engine::Body& body = ball->Body();
        // Adds to the velocity on each contact callback, so a long touch keeps accelerating the
        // ball. At 2 units from the spike's origin, one call adds a speed of 6.
        body.SetVelocity(body.Velocity() + PushRate * (body.Position() - transform().Position()));
    }
}

void SpikeView::Pop(PlaceableView& ball) {
    GameContext& game = _contexts.game;
    // The first pop has no counter to raise, so it creates one at 1.
    game.ReplaceBrevanorBigBallsPopped(
        game.hasBrevanorBigBallsPopped() ? game.brevanorBigBallsPopped().Value + 1 : 1);
    // Marked before the fragments appear, so another touch in the meantime pushes the ball and
    // cannot count it twice.
    ball.LinkedEntity().hasBrevanorTouchedSpike(true);

    const Ball& big = *ball.LinkedEntity().brevanorBallData().Value;
    for (int i = 0; i < Fragments; ++i) {
        // Sine goes to x and cosine to y, so fragment 0 sits straight above the centre and the
        // rest follow clockwise.
        const float angle = glm::radians(360.0F / Fragments * static_cast<float>(i));
        const GameEntity fragment = game.CreateEntity();
        fragment.AddAsset("Brevanor Ball");
        fragment.AddBrevanorBallData(std::make_shared<const Ball>(
            Ball{.Position = ball.Body().Position() +
                             FragmentRing * engine::Vec3(std::sin(angle), std::cos(angle), 0),
                 .Radius = big.Radius / RandomService::Game().Float(LeastShrink, MostShrink),
                 .Color = big.Color,
                 .Enabled = ball.IsActive()}));
        fragment.hasBrevanorTouchedSpike(true);
        fragment.isCleanUpWithLevel(true);
    }
    // Has to come after the loop, which still reads the ball's data, body and active state.
    ball.DestroyLinkedEntity();

    // Not the number of live balls: a long level destroys many that it has counted.
    const MinRingCountComponent count = game.brevanorMinRingCount();
    // One ball goes and ten come, so the maximum rises by 9.
    game.ReplaceBrevanorMinRingCount(count.Current, count.Max + Fragments - 1);
    PooledAudioContextExtenstion::CreatePooledAudio(_contexts.audio, ConfettiSound).AddPitch(PopPitch);
}

void SpikeView::ApplyTheme(const ThemeSkinData* theme) {
    // Without a theme the base keeps its present material.
    if (theme) {
        Platform->SetMaterial(theme->BorderMaterial);
    }
}

} // namespace Tolvane::Brevanor
